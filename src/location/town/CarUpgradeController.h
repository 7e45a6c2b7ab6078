#pragma once

#include "engine/content/Template.h"
#include "location/town/UpgradeLine.h"

namespace Vorsa {

/// Something in the harbour that goes when the boat reaches a level.
struct UpgradeExceptions {
    int level = 0;
    Ref<Node> upgrade;
};
BOOST_DESCRIBE_STRUCT(UpgradeExceptions, (), (level, upgrade))

/// The boat, bought with details: each level swaps it for a grander one. It earns nothing.
class CarUpgradeController : public UpgradeLine {
public:
    CarUpgradeController();

private:
    double Balance() const override;
    void Pay(double price) override;
    void ShowLevel(int level) override;
    void UnlockUpgrade(int level) override;

    Template _puffEffect;
    std::vector<UpgradeExceptions> _exceptions;
    BOOST_DESCRIBE_CLASS(CarUpgradeController, (UpgradeLine), (), (), (_puffEffect, _exceptions))
};

} // namespace Vorsa
