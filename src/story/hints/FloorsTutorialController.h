#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

class Bundle;

/// The light aids of a location after the tutorial: it points at the statistics when money piles up, reports the first
/// floors' milestones, and keeps a saved note of what the player should do next, which is not displayed.
class FloorsTutorialController : public Component {
public:
    /// Call when a worker has left more than a load behind three times running. Does nothing during the tutorial, nor
    /// once the statistics have explained themselves.
    void ShowStatsTutorial();

private:
    void OnStart() override;
    void OnRobberyPurchased(const Bundle& message);
    void OnUpgradePurchased(const Bundle& message);
};

} // namespace Vorsa
