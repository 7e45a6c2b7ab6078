/*
 * Defines the robbers who fetch a bag that a partner has dropped. The end of a robbery raises a
 * flag and asks for a move; the flag is the extra condition for starting, and a successful start
 * lowers it. The themed classes keep this cycle and replace clip names at most.
 */
#pragma once

#include "location/premium/PremiumRobberController.h"

namespace Vorsa {

/// Waits until his partner has left a bag, and fetches it.
class PremiumDeliveryRobberController : public PremiumRobberController {
public:
    // The flag goes up before the move is requested, so that the condition below already holds.
    void OnRobberyOver() override {
        victimDroppedBag = true;
        MakeMove(false);
    }

private:
    void Mine() override { GrabBag(); }
    bool AdditionalStartMoveVerifications() const override { return victimDroppedBag; }
    bool StartMoving() override {
        // A refused start returns before the flag is touched, so the bag still counts at the next
        // attempt.
        if (!PremiumRobberController::StartMoving()) return false;
        victimDroppedBag = false;
        return true;
    }

    // A flag and not a count: two robberies that end before a start still allow a single trip.
    bool victimDroppedBag = false;
};

// The themes differ only in what their figures call the clips.

/// The bar's robber.
class PremiumSinceController : public PremiumDeliveryRobberController {};
// With no overrides, these use the inherited clip names.
class MoneyRobberController : public PremiumDeliveryRobberController {};
class GunRobberController : public PremiumDeliveryRobberController {};
class BoxinRobberController : public PremiumDeliveryRobberController {};
class NinjaRobberController : public PremiumDeliveryRobberController {};

class BrothelRobberController : public PremiumDeliveryRobberController {
    std::string_view GrabBagRightAnimName() const override { return "get_bag"; }
    std::string_view WalkLeftBagAnimName() const override { return "walk_left"; }
    std::string_view BagDropLeftAnimName() const override { return "bag_drop"; }
};

class CellarRobberController : public PremiumDeliveryRobberController {
    std::string_view GrabBagRightAnimName() const override { return "get_gold"; }
    std::string_view IdleAnimName() const override { return "idle_right"; }
};

// The grab clip is "gold_get" here but "get_gold" in the cellar; each name has to match its own
// figure.
class LaboratoryRobberController : public PremiumDeliveryRobberController {
    std::string_view IdleAnimName() const override { return "idle_right"; }
    std::string_view GrabBagRightAnimName() const override { return "gold_get"; }
    std::string_view WalkLeftBagAnimName() const override { return "walk_left"; }
    std::string_view BagDropLeftAnimName() const override { return "bag_throw"; }
};

} // namespace Vorsa
