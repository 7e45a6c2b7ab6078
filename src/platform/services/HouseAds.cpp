/*
 * Runs one advert at a time and reports its progress through a queue that the game polls. Showing
 * an advert starts a countdown, Advance runs it down and Close ends the showing. Both kinds of
 * advert change state through Show, which also reports whether a video can now be offered.
 */
#include "platform/services/HouseAds.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace Vorsa {

using enum AdEvent::Kind;

void HouseAds::Start() {
    _started = true;
    Show(Showing::Nothing);
}

void HouseAds::ValidateIntegration() {
    spdlog::info("[HouseAds] Adverts are the game's own; nothing leaves this machine");
}

void HouseAds::ShowRewardedVideo() {
    if (!IsRewardedVideoAvailable()) {
        _events.Push({RewardedVideoAdShowFailed, "no video is available"});
        return;
    }
    _events.Push({RewardedVideoAdOpened});
    _events.Push({RewardedVideoAdStarted});
    Show(Showing::RewardedVideo);
}

void HouseAds::LoadInterstitial() {
    // A flag and not a count: two requests before a showing still allow one interstitial.
    _interstitialReady = _started;
    _events.Push(_started ? AdEvent{InterstitialAdReady} : AdEvent{InterstitialAdLoadFailed, "not started"});
}

void HouseAds::ShowInterstitial() {
    if (!IsInterstitialReady()) {
        _events.Push({InterstitialAdShowFailed, "no interstitial is ready"});
        return;
    }
    _interstitialReady = false;
    _events.Push({InterstitialAdOpened});
    _events.Push({InterstitialAdShowSucceeded});
    Show(Showing::Interstitial);
}

void HouseAds::Advance(float seconds) {
    // Once the countdown is at zero later calls stop here, so the end of a video is reported once.
    if (_paused || _secondsLeft == 0) return;
    _secondsLeft = std::max(0.f, _secondsLeft - seconds);
    if (_secondsLeft == 0 && _showing == Showing::RewardedVideo) _events.Push({RewardedVideoAdEnded});
}

void HouseAds::Close() {
    if (_showing == Showing::Nothing) return;
    const bool wasVideo = _showing == Showing::RewardedVideo;
    // Read before Show sets the countdown to zero, which would make a video closed early look
    // watched.
    const bool earned = wasVideo && _secondsLeft == 0;
    _events.Push({wasVideo ? RewardedVideoAdClosed : InterstitialAdClosed});
    Show(Showing::Nothing);
    if (earned) _events.Push({RewardedVideoAdRewarded, "house advert"});
}

void HouseAds::Show(Showing showing) {
    _showing = showing;
    _secondsLeft = showing == Showing::Nothing ? 0 : VideoSeconds;
    _events.Push({.kind = RewardedVideoAvailabilityChanged, .available = IsRewardedVideoAvailable()});
}

} // namespace Vorsa
