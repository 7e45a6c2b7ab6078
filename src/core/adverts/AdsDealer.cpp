/*
 * Counts down the advert uses and times two waits, the recharge and the skip delay. The recharge
 * deadline is stored through `DataHelper`, and `Evaluate` turns it into either a refill or a wait;
 * the skip delay lives in memory only.
 */
#include "core/adverts/AdsDealer.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

#include <algorithm>

namespace Vorsa {

AdsDealer::AdsDealer() {
    Evaluate();
    Context::ApplicationPause().Add(this, [this](bool paused) {
        if (paused && _inRecharge) Evaluate();
    });
}

// Both waits run on the context, which can outlive the dealer, and their callbacks capture `this`.
AdsDealer::~AdsDealer() {
    _rechargeWait.Stop();
    _skipWait.Stop();
}

void AdsDealer::UseAds() {
    // Four uses return here; the fifth brings the count to 0. The recharge begins before `Empty`
    // is raised, so its listeners already see `InRecharge`.
    if (--_currentAdsCount > 0) return;
    SetRecharge();
    Empty();
}

void AdsDealer::SetSkipCooldown() {
    _inSkipDelay = true;
    // Otherwise the earlier wait would end the new delay too soon.
    _skipWait.Stop();
    _skipWait = Context::GetRoutineRunner().Invoke(SkipDelaySeconds, [this] {
        _inSkipDelay = false;
        SkipStateChange();
    });
    SkipStateChange();
}

void AdsDealer::SetRecharge() {
    const int64_t now = Platform::Current().Clock().LocalTicks();
    Context::DataHelper().SetLong(AdsRechargeKey, now + RechargeSeconds * TicksPerSecond);
    Evaluate();
}

void AdsDealer::Evaluate() {
    _rechargeWait.Stop();
    const int64_t deadline = Context::DataHelper().GetLong(AdsRechargeKey);
    const int64_t now = Platform::Current().Clock().LocalTicks();
    // The 0 that `Refill` stores counts as a deadline long past.
    if (now >= deadline) return Refill();

    // A clock that was set back puts the deadline far ahead, but no recharge takes longer than a whole one.
    const int64_t secondsLeft = std::min<int64_t>((deadline - now) / TicksPerSecond, RechargeSeconds);
    _inRecharge = true;
    _rechargeWait = Context::GetRoutineRunner().Invoke(static_cast<float>(secondsLeft), [this] { Refill(); });
}

void AdsDealer::Refill() {
    Context::DataHelper().SetLong(AdsRechargeKey, 0);
    _currentAdsCount = UsesPerCharge;
    _inRecharge = false;
    Recharged();
}

} // namespace Vorsa
