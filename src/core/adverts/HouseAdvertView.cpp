/*
 * Runs one house advert from its opening to its close. Each frame it holds game time at zero,
 * advances the advert service by real time and updates the progress and the status. The end of the
 * countdown, the close button and the back key all lead to `Close`.
 */
#include "core/adverts/HouseAdvertView.h"

#include "core/Context.h"
#include "core/audio/SoundPlayer.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/scene/PerRun.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "platform/Platform.h"
#include "platform/services/HouseAds.h"
#include "ui/localization/LocalizedText.h"

#include <cmath>

namespace Vorsa {

namespace {

constexpr float LingerSeconds = 0.6f;

HouseAds& Ads() { return Platform::Current().Ads(); }

void PlaySound(std::string_view name) { Context::SoundPlayer().PlaySound(name, MasterMixerGroup::SFXCONST, 0.4f); }

} // namespace

void HouseAdvertView::OnEnabled() {
    HoldGameTime();
    _closeButton->Clicked.Add(this, &HouseAdvertView::Close);
    PerRun<Input>().BackCaught.Add(this, &HouseAdvertView::Close);
    _rewardIcon->SetActive(Ads().NowShowing() == HouseAds::Showing::RewardedVideo);
    ShowStatus(static_cast<int>(HouseAds::VideoSeconds));
    PlaySound("whoosh");
}

void HouseAdvertView::OnDisabled() {
    // A scale that something else has set in the meantime is left as it is.
    if (Time::Scale() == 0) Time::SetScale(_gameTimeScale);
}

void HouseAdvertView::OnFrame() {
    HoldGameTime();
    Ads().Advance(Time::RealDelta());

    const float secondsLeft = Ads().SecondsLeft();
    _progress->fill = 1 - secondsLeft / HouseAds::VideoSeconds;
    // Rounded up, so 4.2 seconds show as 5, and 0 appears only at the very end.
    ShowStatus(static_cast<int>(std::ceil(secondsLeft)));

    if (secondsLeft == 0) _secondsSinceEnd += Time::RealDelta();
    if (_secondsSinceEnd >= LingerSeconds) Close();
}

/// Asked every frame, because a scene that loads beneath the advert may set a time scale of its own.
void HouseAdvertView::HoldGameTime() {
    // Zero is skipped because it is usually this view's own doing; storing it would lose the scale
    // to restore.
    if (Time::Scale() != 0) _gameTimeScale = Time::Scale();
    Time::SetScale(0);
}

void HouseAdvertView::ShowStatus(int secondsLeft) {
    // The optional starts empty, so the first call gets through. Later calls pass only when the
    // number changes, which lets the reward's sound and punch play once.
    if (std::exchange(_shownSeconds, secondsLeft) == secondsLeft) return;

    if (Ads().NowShowing() != HouseAds::Showing::RewardedVideo) {
        _status->SetText("Advert_interstitial");
    } else if (secondsLeft > 0) {
        _status->SetText("Advert_reward_in", {secondsLeft});
    } else {
        _status->SetText("Advert_reward_earned");
        Tweens::Punch(*_rewardIcon, 0.5f, LingerSeconds).InRealTime();
        PlaySound("task_done");
    }
}

void HouseAdvertView::Close() {
    Ads().Close();
    GetNode().SetActive(false);
    GetNode().Destroy();
}

} // namespace Vorsa
