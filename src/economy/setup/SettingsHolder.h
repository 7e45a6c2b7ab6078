/*
 * Gathers handles to the shared configurations in one component, described so that its fields can
 * be reached by name. The configured types are only declared here, so code that reads one must
 * include its header.
 */
#pragma once

#include "engine/content/Config.h"
#include "engine/scene/Component.h"

namespace Vorsa {

struct BonusesSetup;
struct PoliceDronesSettings;
struct RouletteSettings;
struct UpgradeDiscountSettings;
class LocationDataContainer;

/// Holds the configuration that the whole game shares; reached as `VorsaContext::SettingsHolder()`.
class SettingsHolder : public Component {
public:
    // The `Vorsa::` is needed where a member has the same name as its type.
    Config<Vorsa::BonusesSetup> BonusesSetup;
    Config<Vorsa::PoliceDronesSettings> PoliceDronesSettings;
    Config<RouletteSettings> RouletteSetings;
    Config<Vorsa::LocationDataContainer> LocationDataContainer;
    Config<Vorsa::UpgradeDiscountSettings> UpgradeDiscountSettings;

    BOOST_DESCRIBE_CLASS(SettingsHolder, (Component),
                         (BonusesSetup, PoliceDronesSettings, RouletteSetings, LocationDataContainer,
                          UpgradeDiscountSettings),
                         (), ())
};

} // namespace Vorsa
