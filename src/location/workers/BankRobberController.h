#pragma once

#include "location/workers/RobberController.h"

namespace Vorsa {

/// The Bank's robber threatens nobody: he steps through the vault door at the stop anchor and helps himself.
/// His figure has a skin "gold_N" for each look of the floor.
class BankRobberController : public RobberController {
public:
    void Setup(const WorkplaceSetup& setup, std::shared_ptr<Workplace> workplace) override;

private:
    using RobberController::Move;
    void Move(bool withRandom) override;
    void UnsetBag() override;
    void OnGotBag() override { MoveFromBank(); }
    void PlayGetBagSound() const override;
    void PlayBagDropSound() const override;

    int SkinNumber() const;
    void SetSkin() const;
    void BankStepOver();
    void MoveFromBank();
    void BankStepOverBack();

    BOOST_DESCRIBE_CLASS(BankRobberController, (RobberController), (), (), ())
};

} // namespace Vorsa
