#pragma once

#include "engine/content/Template.h"
#include "location/town/UpgradeLine.h"

namespace Vorsa {

/// The town, bought with money: each level drops one more building into place.
class CityUpgradesController : public UpgradeLine {
public:
    CityUpgradesController();

private:
    double Balance() const override;
    void Pay(double price) override;
    void ShowLevel(int level) override;
    void UnlockUpgrade(int level) override;

    Template _explosionPref;
    BOOST_DESCRIBE_CLASS(CityUpgradesController, (UpgradeLine), (), (), (_explosionPref))
};

} // namespace Vorsa
