#pragma once

#include "core/adverts/ADPlacement.h"
#include "core/adverts/AdsDealer.h"
#include "engine/scene/Component.h"

namespace Vorsa {

struct AdEvent;

/// The game's one link to the advert service: rewarded videos on request, and now and then an interstitial.
class AdsHelper : public Component {
public:
    using Reward = std::function<void()>;

    /// The reward runs at most once, after a video that was seen to its end. A later request or a scene load drops it.
    void PlayRewardedVideo(Reward reward, ADPlacement placement = ADPlacement::none);
    void PlayVideo(Reward reward, ADPlacement placement = ADPlacement::none) {
        PlayRewardedVideo(std::move(reward), placement);
    }

    bool HasRewardedVideo() const;
    bool HasVideo() const { return HasRewardedVideo(); }

    /// Shows one if it is ready and the last advert is long enough ago.
    void ShowInterstitialIfNeed();
    void SetBannerVisible(bool visible);

    AdsDealer& Dealer();

    /// Raised with the new value of `HasRewardedVideo`.
    Event<bool> OnVideoStateChanged;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPause(bool paused) override;

    void Handle(const AdEvent& event);

    /// The least seconds between an advert and the next interstitial.
    float _interstitialCountdown = 180;
    float _interstitialTimer = 0;
    std::unique_ptr<AdsDealer> _rawDealer;
    Reward _onVideoShown;
    bool _initialized = false;
    bool _bannerVisible = false;

    BOOST_DESCRIBE_CLASS(AdsHelper, (Component), (), (), (_interstitialCountdown))
};

} // namespace Vorsa
