#pragma once

#include <boost/describe/enum.hpp>

#include <optional>
#include <string>

namespace Vorsa {

/// Something that the advert service reports.
struct AdEvent {
    enum class Kind {
        RewardedVideoAdOpened,
        RewardedVideoAdClosed,
        RewardedVideoAvailabilityChanged,
        RewardedVideoAdStarted,
        RewardedVideoAdEnded,
        RewardedVideoAdRewarded,
        RewardedVideoAdShowFailed,
        InterstitialAdReady,
        InterstitialAdLoadFailed,
        InterstitialAdShowSucceeded,
        InterstitialAdShowFailed,
        InterstitialAdClicked,
        InterstitialAdOpened,
        InterstitialAdClosed,
    };
    BOOST_DESCRIBE_NESTED_ENUM(Kind, RewardedVideoAdOpened, RewardedVideoAdClosed, RewardedVideoAvailabilityChanged,
                               RewardedVideoAdStarted, RewardedVideoAdEnded, RewardedVideoAdRewarded,
                               RewardedVideoAdShowFailed, InterstitialAdReady, InterstitialAdLoadFailed,
                               InterstitialAdShowSucceeded, InterstitialAdShowFailed, InterstitialAdClicked,
                               InterstitialAdOpened, InterstitialAdClosed)

    Kind kind;
    std::string detail{};   ///< The placement or the error, where there is one.
    bool available = false; ///< The new availability, where that has changed.
};

/// A source of rewarded videos, interstitials and a banner.
class AdService {
public:
    virtual ~AdService() = default;

    /// From here on the service loads rewarded videos by itself.
    virtual void Start() = 0;
    virtual void ValidateIntegration() = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual void SetBannerVisible(bool visible) = 0;
    /// Whether the place that the adverts come from can be reached at all.
    virtual bool IsReachable() const = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    /// One interstitial becomes ready for each request.
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual std::optional<AdEvent> PollEvent() = 0;
};

} // namespace Vorsa
