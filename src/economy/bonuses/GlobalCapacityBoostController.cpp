/*
 * Chooses which boost applies and announces its rate. Boosts come in by message, or are rebuilt
 * from the store after a scene load or a clock set back; each of these paths ends in UpdateState,
 * which picks the strongest, sets the timer for its end and broadcasts. The frame check only waits
 * for that timer.
 */
#include "economy/bonuses/GlobalCapacityBoostController.h"

#include "core/Context.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/util/Now.h"
#include "economy/VorsaContext.h"
#include "engine/math/Saturate.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Scenes.h"

namespace Vorsa {

const GlobalCapacityBoost& GlobalCapacityBoostController::currentBoost() {
    return VorsaContext::GlobalCapacityBoostController()._current;
}

// Replaces the source's last boost even if that one was stronger; only boosts of different sources
// compete.
void GlobalCapacityBoostController::AssignCapacityBoostRate(GlobalCapacityBoostType source, GlobalCapacityBoost boost) {
    boost.Activate(source);
    _boosts[source] = boost;
    UpdateState();
}

void GlobalCapacityBoostController::UpdateState() {
    const GlobalCapacityBoost* best = nullptr;
    for (const auto& [source, boost] : _boosts) {
        // On equal rates the first in map order stays, so Helicopter (5) wins over Roulette (10).
        if (boost.LeftoverDurationSecs() > 0 && (!best || boost.boostRate > best->boostRate)) best = &boost;
    }
    _current = best ? *best : GlobalCapacityBoost();
    // Only the end of the best boost matters: with rate 3 for 60 seconds and rate 2 for 300, the
    // timer fires after 60, and rate 2 then applies for the other 240.
    if (best) _timerEndTics = SaturatingAdd(UtcNow(), best->LeftoverDurationTics());
    Messenger::Broadcast(MessageKeys::CapacityBoostRateChanged,
                         Bundle().Set(MessageKeys::CapacityBoostRateValue, _current.boostRate));
}

void GlobalCapacityBoostController::AssignBoosts() {
    using namespace GlobalCapacityBoostUtils;
    for (const auto source : {GlobalCapacityBoostType::Helicopter, GlobalCapacityBoostType::Roulette}) {
        const int64_t end = SaturatingAdd(GetBoostActivationTimeTics(source), GetBoostDurationTics(source));
        const double rate = GetBoostRate(source);
        // A rate below 1 is no boost: it would stall the workers, or have them carry debts.
        const int64_t left = rate >= 1 ? std::max<int64_t>(SaturatingSubtract(end, UtcNow()), 0) : 0;
        GlobalCapacityBoost boost(left / TicksPerSecond, rate);
        // Activating again stores what is left as a new length from now: 300 seconds of which 100
        // are gone become 200, with the same end to within a second.
        if (left > 0) boost.Activate(source);
        // Ended boosts get an entry too, so that GetBoostByType finds both sources once this has
        // run.
        _boosts[source] = boost;
    }
}

void GlobalCapacityBoostController::ClearBoosts() {
    for (auto& [source, boost] : _boosts) {
        boost.boostDuration = 0;
        // With a stored length of 0 the end falls on the start, so the next AssignBoosts finds
        // nothing left to revive.
        GlobalCapacityBoostUtils::SetBoostDurationTics(source, 0);
    }
    UpdateState();
}

void GlobalCapacityBoostController::OnEnabled() {
    Messenger::AddListener(MessageKeys::CapacityBoostReceived, this, &GlobalCapacityBoostController::OnBoostReceived);
}

void GlobalCapacityBoostController::OnDisabled() {
    Messenger::RemoveListener(MessageKeys::CapacityBoostReceived, this,
                              &GlobalCapacityBoostController::OnBoostReceived);
}

void GlobalCapacityBoostController::OnStart() {
    PerRun<Scenes>().Loaded.Add(this, [this] {
        AssignBoosts();
        UpdateState();
    });
    Context::ClockSetBack().Add(this, &GlobalCapacityBoostController::OnClockSetBack);
}

void GlobalCapacityBoostController::OnClockSetBack(int64_t ticks) {
    // The stored starts go back with the clock, and the boosts are read again as at a scene load.
    for (const auto& [source, boost] : _boosts) {
        // A start of 0 is left alone, as moving it would make it negative. Otherwise the time
        // already used is kept: a start at 900 with the clock at 1000 becomes 300 when the clock
        // goes back 600 to 400, still 100 in.
        if (const int64_t start = GlobalCapacityBoostUtils::GetBoostActivationTimeTics(source); start != 0)
            GlobalCapacityBoostUtils::SetBoostActivationTime(source, SaturatingSubtract(start, ticks));
    }
    AssignBoosts();
    UpdateState();
}

void GlobalCapacityBoostController::OnFrame() { CatchUp(); }

void GlobalCapacityBoostController::CatchUp() {
    if (_timerEndTics && UtcNow() >= *_timerEndTics) {
        // Cleared before the update, which may set the timer for the next strongest boost;
        // clearing it afterwards would lose that one.
        _timerEndTics.reset();
        UpdateState();
    }
}

void GlobalCapacityBoostController::OnBoostReceived(const Bundle& bundle) {
    AssignCapacityBoostRate(bundle.Get<GlobalCapacityBoostType>(MessageKeys::CapacityBoostTypeKey),
                            bundle.Get<GlobalCapacityBoost>(MessageKeys::CapacityBoostKey));
}

} // namespace Vorsa
