#pragma once

#include "location/premium/PremiumImmovableAccompliceController.h"

namespace Vorsa {

/// Holds a bag under the money press, which is a figure of its own.
class MoneyManController : public PremiumImmovableAccompliceController {
    std::string_view IdleAnimName() const override { return "idle_left"; }
    std::string_view MakeMoneyAnimName() const override { return "bag_take_money"; }
    std::string_view DropBagAnimName() const override { return "bag_drop_left"; }
    void Idle() override;
    void MakeMoney() override;
    void DropBag() override;
    void OnRobberyEnd() override;

    void ShowHeldBag(bool shown) const;

    Ref<Figure> _skeletonMachineAnimation;

    BOOST_DESCRIBE_CLASS(MoneyManController, (PremiumAccompliceController), (), (), (_skeletonMachineAnimation))
};

/// Two boxers in one figure. They fight two bouts, and the second knocks the purse out of the ring.
class PremiumBoxersController : public PremiumImmovableAccompliceController {
    std::string_view IdleAnimName() const override { return "Idle"; }
    std::string_view MakeMoneyAnimName() const override { return "Attack"; }
    void MakeMoney() override;
    void BagState(bool value) override;

    void Attack(Then then) const;
    void ShowPurse(bool shown) const;

    float _attackAnimationsInCycle = 2;

    BOOST_DESCRIBE_CLASS(PremiumBoxersController, (PremiumAccompliceController), (), (), (_attackAnimationsInCycle))
};

/// The tycoon in the chair, who holds out only while the robber tickles him and leaves no bag on the floor.
class PremiumHostageController : public PremiumImmovableAccompliceController {
    std::string_view MakeMoneyAnimName() const override { return "torment"; }
    void SetStartPos() override;
    void MakeMoney() override;
    void OnRobberyEnd() override;
    void BagState(bool) override {}
    void OnRobberGotBag() override {}

    bool _working = false;
};

/// Saws a golden statue into slices.
class SawerRobberController : public PremiumImmovableAccompliceController {
    std::string_view MakeMoneyAnimName() const override { return "sawing"; }

    BOOST_DESCRIBE_CLASS(SawerRobberController, (PremiumAccompliceController), (), (), ())
};

/// Brews gold, with a bang.
class PremiumChemistController : public PremiumImmovableAccompliceController {
    std::string_view MakeMoneyAnimName() const override { return "job"; }
    std::string_view DropBagAnimName() const override { return "delivery"; }

    BOOST_DESCRIBE_CLASS(PremiumChemistController, (PremiumAccompliceController), (), (), ())
};

} // namespace Vorsa
