#pragma once

#include "core/Context.h"
#include "economy/VorsaDataHelper.h"
#include "economy/packs/PremPurchaseType.h"
#include "engine/content/Config.h"

#include <optional>

namespace Vorsa {

class DailySurpriseController;
class GameController;
class GlobalCapacityBoostController;
class IncomeHelper;
class OffersConfig;
class SettingsHolder;
struct BonusesSetup;

/// The game's context: adds the game's own services to those of `Context`.
class VorsaContext : public Context {
public:
    static VorsaContext& Instance();
    static VorsaDataHelper& DataHelper();
    static Vorsa::DailySurpriseController& DailySurpriseController();
    static Vorsa::GameController& GameController();
    static Vorsa::GlobalCapacityBoostController& GlobalCapacityBoostController();
    static Vorsa::IncomeHelper& IncomeHelper();
    static Vorsa::SettingsHolder& SettingsHolder();
    static const Vorsa::OffersConfig& OffersConfig() { return *Instance()._offersConfig; }
    /// How often the game has been started, this time included.
    static int GameStartsCounter() { return Instance()._gameStartsCounter; }

    /// Wakes the helpers that open dialogs; they sleep until the first location is there to show them.
    static void ActivateHelpers();

    /// Grants a pack and, if asked to, presents one that the player did not own before.
    void OnApplyPurchase(std::optional<PremPurchaseType> pack, bool showCompletion);

private:
    void OnCreated() override;

    Config<BonusesSetup> _bonusesSetup;
    Config<Vorsa::OffersConfig> _offersConfig;
    int _gameStartsCounter = 0;
    BOOST_DESCRIBE_CLASS(VorsaContext, (Context), (), (), (_bonusesSetup, _offersConfig))
};

} // namespace Vorsa
