#pragma once

#include "platform/services/AdService.h"
#include "platform/services/EventQueue.h"

namespace Vorsa {

/// The game's own adverts. This keeps the state of the one being shown; `HouseAdvertView` draws and drives it.
/// There is no house banner.
class HouseAds final : public AdService {
public:
    static constexpr float VideoSeconds = 5;

    enum class Showing { Nothing, RewardedVideo, Interstitial };

    void Start() override;
    void ValidateIntegration() override;
    void SetPaused(bool paused) override { _paused = paused; }
    void SetBannerVisible(bool) override {}
    bool IsReachable() const override { return true; }
    bool IsRewardedVideoAvailable() const override { return _started && _showing == Showing::Nothing; }
    void ShowRewardedVideo() override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return _interstitialReady && _showing == Showing::Nothing; }
    void ShowInterstitial() override;
    std::optional<AdEvent> PollEvent() override { return _events.Poll(); }

    Showing NowShowing() const { return _showing; }
    /// Until the advert has been seen to its end.
    float SecondsLeft() const { return _secondsLeft; }
    /// Counts down, except while the game is paused.
    void Advance(float seconds);
    /// A rewarded video that was seen to its end reports its reward as it closes.
    void Close();

private:
    void Show(Showing showing);

    EventQueue<AdEvent> _events;
    Showing _showing = Showing::Nothing;
    float _secondsLeft = 0;
    bool _started = false;
    bool _paused = false;
    bool _interstitialReady = false;
};

} // namespace Vorsa
