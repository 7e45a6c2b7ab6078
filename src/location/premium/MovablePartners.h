#pragma once

#include "location/premium/PremiumMovableAccompliceController.h"

namespace Vorsa {

/// The bar's waiter. Unlike the others he walks out to the right, with a mug, and brings the bag back to his start.
class AlcoholRobberController : public PremiumMovableAccompliceController {
    std::string_view WalkLeftAnimName() const override { return "walk_cup_right"; }
    std::string_view WalkRightAnimName() const override { return "walk_bag"; }
    void ResetPosition() override;
    void Idle() override;
    void Mine() override;
    void OnEndPos() override { MoveToStartPosition(); }
    void OnStartPos() override { DropBag(); }
    void OnBagDropped() override;

    BOOST_DESCRIBE_CLASS(AlcoholRobberController, (PremiumMovableAccompliceController), (), (), ())
};

/// The gun shop's customer: he pays, takes the gun from its stand and tries it out.
class ManGunController : public PremiumMovableAccompliceController {
    float CalculateTimeScale() const override { return PremiumMovableAccompliceController::CalculateTimeScale() * 2; }
    void OnBagDropped() override;
    void MoveToStartPosition() override;

    void Fire();

    Ref<Node> _gun;
    float _gunFireDurationMult = 0.5f;

    BOOST_DESCRIBE_CLASS(ManGunController, (PremiumMovableAccompliceController), (), (), (_gun, _gunFireDurationMult))
};

/// Carries a safe in, cracks it, takes out the bag and throws the safe away.
class SafeCrackerController : public PremiumMovableAccompliceController {
    float CalculateTimeScale() const override;
    void ResetPosition() override;
    void MoveToEndPosition() override;
    void OnEndPos() override;
    void OnBagDropped() override;

    void Drill();
    void OpenSafe();

    Ref<Node> _safe;
    Ref<Node> _safeOpened;
    /// Each step's speed: it takes the robbery duration divided by this, and a walk half of that.
    float _idleLeftMult = 4.2f;
    float _idleRightMult = 21;
    float _walkMult = 2.1f;
    float _drillMult = 4.2f;

    BOOST_DESCRIBE_CLASS(SafeCrackerController, (PremiumMovableAccompliceController), (), (),
                         (_safe, _safeOpened, _idleLeftMult, _idleRightMult, _walkMult, _drillMult))
};

/// The cabaret's star: she dances, and then brings the takings to the edge of the stage.
class BrothelAccompliceController : public PremiumMovableAccompliceController {
    std::string_view BagDropLeftAnimName() const override { return "drop_bag"; }
    float MineDelay() const override { return _robberyDuration * 0.5f; }
    float CalculateTimeScale() const override { return PremiumMovableAccompliceController::CalculateTimeScale() * 2; }
    void ResetPosition() override;

    BOOST_DESCRIBE_CLASS(BrothelAccompliceController, (PremiumMovableAccompliceController), (), (), ())
};

/// The greenhouse's buyer, who comes only when the dealer calls and pays into his hand.
class ByerPremiumController : public PremiumMovableAccompliceController {
    std::string_view BagDropLeftAnimName() const override { return "give_money_start"; }
    void SetStartPos() override {}
    void OnRobberGotBag() override {}
    void OnRobberReturnedToStart() override {}
    void BagState(bool) override {}
    void OnBagDropped() override;
    void OnStartPos() override { Idle(); }

    BOOST_DESCRIBE_CLASS(ByerPremiumController, (PremiumMovableAccompliceController), (), (), ())
};

} // namespace Vorsa
