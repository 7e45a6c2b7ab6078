#pragma once

#include "location/workers/RobberController.h"

namespace Vorsa {

/// The one robber of a premium floor: he walks to the work point, takes the bag that his partner's work has made and
/// carries it back. The money counts as delivered when his drop clip ends, so his clips must raise no "drop" event.
class PremiumRobberController : public RobberController {
public:
    /// He always begins at the start of his cycle.
    void MakeMove(bool withRandom) override;
    /// Tells the partner the last bonus that remains, or none.
    void UnsetBonus(const std::shared_ptr<Bonus>& bonus) override;
    void OnRobberyOver() override = 0;

protected:
    virtual std::string_view GoldUpSoundName() const { return "gold_up"; }
    virtual std::string_view GoldDownSoundName() const { return "gold_down"; }
    virtual std::string_view WalkRightAnimName() const { return "walk_right"; }
    virtual std::string_view WalkLeftBagAnimName() const { return "walk_bag_left"; }
    virtual std::string_view GrabBagRightAnimName() const { return "bag_grab_right"; }
    virtual std::string_view BagDropLeftAnimName() const { return "bag_drop_left"; }
    virtual std::string_view IdleAnimName() const { return "idle"; }

    /// What he does on reaching the work point.
    virtual void Mine() = 0;
    /// Whether a cycle may start now.
    virtual bool AdditionalStartMoveVerifications() const = 0;
    /// Starts a cycle, unless one is running.
    virtual bool StartMoving();
    virtual void MoveToEndPos();
    virtual void GrabBag();
    virtual void DropBag();

private:
    using RobberController::Move;
    void Move() override;
    float CalculateMoveDuration() const override;
    float CalculateRobberyDuration() const override;

    const PremiumFloor& Entry() const;
    void MoveToStartPos();
    void OnMoveCycleCompleted();
};

} // namespace Vorsa
