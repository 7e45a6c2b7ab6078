/*
 * Runs a comics page from its opening to the choice to go on. The views are gathered once at the
 * start, and the page counts as complete when each of them is shown. Until then a press on skip
 * shows what is missing and speed-up hurries what is playing; afterwards either one calls the
 * continue action. Hide gives back the camera drag and the sound effects that the start took away.
 */
#include "story/comics/ComicsController.h"

#include "core/Context.h"
#include "core/audio/AudioMixerController.h"
#include "engine/scene/Find.h"
#include "engine/scene/Random.h"
#include "engine/ui/Button.h"
#include "location/scenery/CameraController.h"
#include "story/comics/ComicsAnimationView.h"
#include "story/comics/ComicsSlideInView.h"

#include <algorithm>

namespace Vorsa {

namespace {

constexpr float MuteDelaySeconds = 0.5f;
constexpr float FadeSeconds = 0.5f;

void SetCameraDragEnabled(bool enabled) {
    if (auto* camera = Find<CameraController>()) camera->SetDragEnabled(enabled);
}

} // namespace

void ComicsController::OnStart() {
    _skipButton->Clicked.Add(this, &ComicsController::OnSkipClicked);
    _continueButton->Clicked.Add(this, &ComicsController::OnSkipClicked);
    if (_speedUpButton) _speedUpButton->Clicked.Add(this, &ComicsController::SpeedUpClicked);
    Invoke(MuteDelaySeconds,
           [] { Context::AudioMixerController().SetSlowMuteMixerGroup(MasterMixerGroup::SFX, FadeSeconds); });
    SetCameraDragEnabled(false);
    _comicsViews = GetNode().GetAllInChildren<IComicsView>();
}

void ComicsController::OnFrame() {
    const bool complete = IsEverythingShown();
    _skipButton->GetNode().SetActive(!complete);
    _continueButton->GetNode().SetActive(complete);
}

void ComicsController::Hide() {
    // Comes first: a page hidden within its first half second still has the mute pending, which
    // would otherwise silence the effects after they were restored.
    CancelInvokes();
    SetCameraDragEnabled(true);
    Context::AudioMixerController().SetSlowUnMuteMixerGroup(MasterMixerGroup::SFX, FadeSeconds);
    GetNode().SetActive(false);
    GetNode().Destroy();
}

// Drawn numbers leave their pool, so none comes twice unless the pool lists it twice; an empty
// pool gives nullopt. A pool of three chooses between its first two.
std::optional<int> ComicsController::DrawVoice(bool woman) {
    std::vector<int>& pool = woman ? _womanNumbers : _manNumbers;
    if (pool.empty()) return std::nullopt;
    // The last voice of a pool is kept until it is the only one.
    const auto drawn = pool.begin() + Random::Range(0, static_cast<int>(pool.size()) - 1);
    const int number = *drawn;
    pool.erase(drawn);
    return number;
}

void ComicsController::OnSkipClicked() {
    // A page without views is complete from the start, as all_of is true for an empty list, so the
    // first press already continues.
    if (IsEverythingShown()) return Continue();
    for (IComicsView* view : _comicsViews)
        if (!view->Shown()) view->ShowNow();
}

void ComicsController::SpeedUpClicked() {
    if (IsEverythingShown()) return Continue();
    // Only animations under way are hurried, so those still waiting are not started by this loop
    // itself; the slide-ins are all told.
    for (auto* view : GetNode().GetAllInChildren<ComicsAnimationView>())
        if (view->IsPlaying()) view->Hurry();
    for (auto* view : GetNode().GetAllInChildren<ComicsSlideInView>()) view->Hurry();
}

bool ComicsController::IsEverythingShown() const { return std::ranges::all_of(_comicsViews, &IComicsView::Shown); }

void ComicsController::Continue() {
    if (_onContinueClicked) _onContinueClicked(_type);
}

} // namespace Vorsa
