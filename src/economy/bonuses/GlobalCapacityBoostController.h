#pragma once

#include "economy/bonuses/GlobalCapacityBoost.h"
#include "engine/scene/Component.h"

#include <map>
#include <optional>

namespace Vorsa {

class Bundle;

/// Keeps one boost per source, lets the strongest running one apply, and broadcasts each change of the rate.
/// Boosts run on the calendar clock, also while the game is closed, and are read from the store at every scene load.
class GlobalCapacityBoostController : public Component {
public:
    /// The boost that applies; while none runs, one of rate 1 with no time left.
    static const GlobalCapacityBoost& currentBoost();
    static double currentBoostRate() { return currentBoost().boostRate; }

    /// Starts the boost in place of the source's last one.
    void AssignCapacityBoostRate(GlobalCapacityBoostType source, GlobalCapacityBoost boost);
    void UpdateState();
    /// Lets a boost whose time is up stop applying now rather than at the next frame, as before an offer for an
    /// absence that it has not lasted.
    void CatchUp();
    void AssignBoosts();
    /// Ends every boost, the stored ones too.
    void ClearBoosts();
    const GlobalCapacityBoost& GetBoostByType(GlobalCapacityBoostType source) const { return _boosts.at(source); }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStart() override;
    void OnFrame() override;
    void OnBoostReceived(const Bundle& bundle);
    void OnClockSetBack(int64_t ticks);

    std::map<GlobalCapacityBoostType, GlobalCapacityBoost> _boosts;
    GlobalCapacityBoost _current;
    std::optional<int64_t> _timerEndTics;
};

} // namespace Vorsa
