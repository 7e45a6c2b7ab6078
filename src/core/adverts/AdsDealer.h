#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/RoutineHandle.h"

#include <cstdint>

namespace Vorsa {

/// The budget of rewarded adverts that the upgrade dialog and the helicopter share: five uses, then a recharge that
/// survives a restart. Declining an offer starts a separate skip delay.
class AdsDealer : public Object {
public:
    static constexpr char AdsRechargeKey[] = "AdsDealer.AdsRechargeKey";
    static constexpr int UsesPerCharge = 5;
    static constexpr int RechargeSeconds = 200;
    static constexpr int SkipDelaySeconds = 200;

    AdsDealer();
    ~AdsDealer() override;

    void UseAds();
    /// Starts the skip delay anew.
    void SetSkipCooldown();

    /// An advert is offered only while both are false.
    bool InRecharge() const { return _inRecharge; }
    bool InSkipDelay() const { return _inSkipDelay; }

    Event<> Recharged;
    /// At the start and at the end of the skip delay.
    Event<> SkipStateChange;
    Event<> Empty;

private:
    void SetRecharge();
    void Evaluate();
    void Refill();

    RoutineHandle _rechargeWait;
    RoutineHandle _skipWait;
    int _currentAdsCount = 0;
    bool _inRecharge = false;
    bool _inSkipDelay = false;
};

} // namespace Vorsa
