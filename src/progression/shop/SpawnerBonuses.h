#pragma once

#include "engine/content/Config.h"
#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace Vorsa {

struct BonusData;
struct BonusesSetup;

/// Lists every bonus of the catalogue and sells it, for diamonds, into the inventory.
class SpawnerBonuses : public Component {
public:
    static void OnBuyBonusClicked(const BonusData& data);

private:
    void OnStart() override { SpawnBonusesInParent(); }
    void SpawnBonusesInParent() const;

    Config<BonusesSetup> _bonusesSetup;
    Template _itemTemplate;
    Ref<Node> _bonusSpawnParent;
    BOOST_DESCRIBE_CLASS(SpawnerBonuses, (Component), (), (), (_bonusesSetup, _itemTemplate, _bonusSpawnParent))
};

} // namespace Vorsa
