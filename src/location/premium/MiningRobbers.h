#pragma once

#include "location/premium/PremiumRobberController.h"

namespace Vorsa {

/// Goes whenever he may, sets his partner to work on arriving, and is handed the bag when that work ends.
class PremiumMiningRobberController : public PremiumRobberController {
public:
    void OnRobberyOver() override { GrabBag(); }

private:
    bool AdditionalStartMoveVerifications() const override { return true; }
};

/// Tickles a tycoon until he pays.
class RoomRobberController : public PremiumMiningRobberController {
    std::string_view GrabBagRightAnimName() const override { return "grab_bag"; }
    std::string_view BagDropLeftAnimName() const override { return "bag_drop"; }
    void Mine() override;
};

/// Picks a plant from the greenhouse's bench on his way, and sells it.
class DealerRobberController : public PremiumMiningRobberController {
    std::string_view GrabBagRightAnimName() const override { return "gets_money_out"; }
    std::string_view WalkLeftBagAnimName() const override { return "walk_left_with_bag"; }
    std::string_view BagDropLeftAnimName() const override { return "drop_bag"; }
    void MoveToEndPos() override;
    void Mine() override;
    void GrabBag() override;
    void DropBag() override;

    void CarryPlantToBuyer();

    /// The shares of the walk out that lie before and after the bench.
    float _moveToGanjaMult = 0.6f;
    float _moveToEndMult = 0.4f;

    BOOST_DESCRIBE_CLASS(DealerRobberController, (RobberController), (), (), (_moveToGanjaMult, _moveToEndMult))
};

} // namespace Vorsa
