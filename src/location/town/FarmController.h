#pragma once

#include "engine/content/Template.h"
#include "location/town/UpgradeLine.h"

namespace Vorsa {

/// The diamond farm, bought with diamonds: each level adds a piece.
class FarmController : public UpgradeLine {
public:
    FarmController();

private:
    /// In whole diamonds.
    double Price() const override;
    double Balance() const override;
    void Pay(double price) override;
    void ShowLevel(int level) override;
    void UnlockUpgrade(int level) override;

    Template _puffEffect;
    /// The levels whose piece replaces that of the level before.
    std::vector<int> _exceptions;
    BOOST_DESCRIBE_CLASS(FarmController, (UpgradeLine), (), (), (_puffEffect, _exceptions))
};

} // namespace Vorsa
