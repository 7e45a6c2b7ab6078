/*
 * Passes advert requests to the platform's advert service and brings its events back into the
 * game. A reward is stored when its video is requested and runs later, when `OnFrame` polls the
 * matching event and gives it to `Handle`. In testing mode a dialog stands in for the advert.
 */
#include "core/adverts/AdsHelper.h"

#include "engine/scene/Find.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"
#include "platform/services/HouseAds.h"
#include "testing/TestingController.h"
#include "ui/dialogs/DialogsContainer.h"

#include <boost/describe/enum_to_string.hpp>
#include <spdlog/spdlog.h>

namespace Vorsa {

namespace {

AdService& Service() { return Platform::Current().Ads(); }

const char* FlagText(bool flag) { return flag ? "True" : "False"; }

/// In a scene without dialogs there is no button to wait for.
void ShowTestDialog(const std::string& messageKey, AdsHelper::Reward reward) {
    if (auto* dialogs = Find<DialogsContainer>())
        dialogs->ShowOneButtonDialog("testing_ads_title", messageKey, std::move(reward));
    else if (reward)
        reward();
}

} // namespace

void AdsHelper::PlayRewardedVideo(Reward reward, ADPlacement) {
    if (TestingController::TestingModeEnabled()) {
        ShowTestDialog("testing_ads_video_text", std::move(reward));
    } else if (HasRewardedVideo()) {
        // Replaces a reward that is still waiting, which then never runs.
        _onVideoShown = std::move(reward);
        Service().ShowRewardedVideo();
    } else {
        if (auto* dialogs = Find<DialogsContainer>())
            dialogs->ShowToast(Service().IsReachable() ? "load_video_error" : "no_internet_error");
        // Leaves before the timer is reset, so a request that showed nothing does not put off the
        // next interstitial.
        return;
    }
    _interstitialTimer = 0;
}

bool AdsHelper::HasRewardedVideo() const { return Service().IsRewardedVideoAvailable(); }

void AdsHelper::ShowInterstitialIfNeed() {
    // The timer starts at 0, so with the default of 180 the first interstitial also has to wait
    // 180 seconds.
    if (_interstitialTimer < _interstitialCountdown || !Service().IsInterstitialReady()) return;
    _interstitialTimer = 0;
    if (TestingController::TestingModeEnabled())
        ShowTestDialog("testing_ads_interstitial_text", {});
    else
        Service().ShowInterstitial();
}

void AdsHelper::SetBannerVisible(bool visible) {
    spdlog::info("[AdsHelper] SetBannerVisible : {}", FlagText(visible));
    // Before `OnStart` the wish is only remembered.
    if (_initialized) Service().SetBannerVisible(visible);
    _bannerVisible = visible;
}

AdsDealer& AdsHelper::Dealer() {
    // Made on first use, since its constructor already needs the context and the stored deadline.
    if (!_rawDealer) _rawDealer = std::make_unique<AdsDealer>();
    return *_rawDealer;
}

void AdsHelper::OnEnabled() {
    // A reward may hold on to things of the scene that is being left.
    PerRun<Scenes>().Loaded.Add(this, [this] { _onVideoShown = nullptr; });
}

void AdsHelper::OnDisabled() { PerRun<Scenes>().Loaded.Remove(this); }

void AdsHelper::OnStart() {
    spdlog::info("[AdsHelper] Start : ");
    Service().Start();
    Service().LoadInterstitial();
    Service().ValidateIntegration();
    // Must come before the next call, which would otherwise only store the flag and not reach the
    // service.
    _initialized = true;
    SetBannerVisible(_bannerVisible);
}

void AdsHelper::OnFrame() {
    // Advances first, then empties the whole queue of events in the same frame.
    _interstitialTimer += Time::Delta();
    while (const auto event = Service().PollEvent()) Handle(*event);
}

void AdsHelper::OnPause(bool paused) { Service().SetPaused(paused); }

void AdsHelper::Handle(const AdEvent& event) {
    const bool availabilityChanged = event.kind == AdEvent::Kind::RewardedVideoAvailabilityChanged;
    spdlog::info("[AdsHelper] {}Event : {}", boost::describe::enum_to_string(event.kind, ""),
                 availabilityChanged ? FlagText(event.available) : event.detail);

    // The stored reward is taken out before it runs, so it cannot run twice, and a reward that
    // asks for another video does not lose the new one.
    if (availabilityChanged)
        OnVideoStateChanged(event.available);
    else if (event.kind == AdEvent::Kind::RewardedVideoAdRewarded && _onVideoShown)
        std::exchange(_onVideoShown, nullptr)();
}

} // namespace Vorsa
