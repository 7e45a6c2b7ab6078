/*
 * Maps a fixed set of dialog getters to names, and leaves it to a subclass to turn a name into a
 * template. Each getter passes its name to the virtual `Lookup`, so a new kind of source overrides
 * that one method and callers stay the same. One subclass builds a path from the name, the other
 * uses it as a map key, so the strings must match the content exactly.
 */
#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

#include <map>

namespace Vorsa {

/// Tells the catalogue which template each of the game's dialogs is made from.
class DialogSource : public Component {
public:
    Template GetDailyPrizesDialogTemplate() const { return Lookup("dialog_daily_prizes"); }
    Template GetGetPrizeDialogTemplate() const { return Lookup("dialog_get_prize"); }
    // The string decides what is found, and it need not resemble the method's name: this one asks
    // for "dialog_buy_workplace".
    Template GetOpenFloorDialogTemplate() const { return Lookup("dialog_buy_workplace"); }
    Template GetBuyUpgradesDialogTemplate() const { return Lookup(UpgradesName); }
    Template GetManagersListDialogTemplate() const { return Lookup("dialog_managers_list"); }
    Template GetHireManagerDialogTemplate() const { return Lookup("dialog_hire_manager"); }
    Template GetSellManagerDialogTemplate() const { return Lookup("dialog_sell_manager"); }
    Template GetStatsDialogTemplate() const { return Lookup(StatsName); }
    Template GetBonusesDialogDialogTemplate() const { return Lookup("dialog_bonuses"); }
    // Not to be confused with the city variant at the end of the list, whose name adds "_city".
    Template GetGetPassiveIncomeDialogTemplate() const { return Lookup("dialog_get_passive_income"); }
    Template GetRateGameDialogTemplate() const { return Lookup("dialog_rate_game"); }
    Template GetSelectLanguageDialogTemplate() const { return Lookup("dialog_language_settings"); }
    Template GetViewVideoDialogTemplate() const { return Lookup(ViewVideoName); }
    Template GetNoMoneyDialogTemplate() const { return Lookup("dialog_no_money"); }
    Template GetAchievementsDialogTemplate() const { return Lookup("dialog_achievements"); }
    Template GetLeaderboardsDialogTemplate() const { return Lookup("dialog_leaderboards"); }
    Template GetSettingsDialogTemplate() const { return Lookup("dialog_settings"); }
    Template GetWantedPersonsListDialogTemplate() const { return Lookup("dialog_wanted_persons_list"); }
    Template GetResolveSavesDialogTemplate() const { return Lookup("dialog_resolve_saves"); }
    Template GetShopDialogTemplate() const { return Lookup("dialog_shop"); }
    Template GetChestsListDialogTemplate() const { return Lookup("dialog_chests_list"); }
    Template GetOpenChestDialogTemplate() const { return Lookup("dialog_chest_opened"); }
    Template GetTasksListDialogTemplate() const { return Lookup("dialog_tasks"); }
    Template GetRouletteDialogTemplate() const { return Lookup("dialog_roulette"); }
    Template GetWantedDescriptionDialogTemplate() const { return Lookup("dialog_wanted_description"); }
    Template GetBankExchangeDialogTemplate() const { return Lookup("dialog_bank"); }
    // The content knows this one as "dialog_plot_choice".
    Template GetChoiceDialogTemplate() const { return Lookup("dialog_plot_choice"); }
    Template GetPremiumFloorsLaboratoryDialogTemplate() const { return Lookup("dialog_laboratory"); }
    Template GetCityPassiveIncomeDialogTemplate() const { return Lookup("dialog_get_passive_income_city"); }

protected:
    // These three names are constants because the getters pass them and `OptimizedDialogSource`
    // compares against them; a spelling that differed in one place would send the lookup to the
    // folder instead.
    static constexpr char StatsName[] = "dialog_stats";
    static constexpr char ViewVideoName[] = "dialog_view_video";
    static constexpr char UpgradesName[] = "dialog_buy_upgrades";

    // Called with the names used by the getters above. Subclasses may keep their override private,
    // as the call goes through this class.
    virtual Template Lookup(const std::string& name) const = 0;
};

/// Finds templates by name in the dialogs' folder, but for three that its content names directly.
class OptimizedDialogSource : public DialogSource {
public:
    // The name is appended directly, so the slash at the end is needed.
    static constexpr char TEMPLATES_FOLDER[] = "Dialogs/";

private:
    Template Lookup(const std::string& name) const override;

    // These are returned as they are, without a folder lookup. `_updateLvlTemplate` answers to
    // `UpgradesName`, despite its different name.
    Template _statsDialog;
    Template _viewVideoDialog;
    Template _updateLvlTemplate;
    BOOST_DESCRIBE_CLASS(OptimizedDialogSource, (Component), (), (),
                         (_statsDialog, _viewVideoDialog, _updateLvlTemplate))
};

/// Has its content name every template; asking for one that it lacks is an error.
class TemplateDialogSource : public DialogSource {
    Template Lookup(const std::string& name) const override;

    // The keys are the full strings from the getters, such as "dialog_shop", without a folder. A
    // new getter needs an entry here as well as a template in the folder.
    std::map<std::string, Template> _templates;
    BOOST_DESCRIBE_CLASS(TemplateDialogSource, (Component), (), (), (_templates))
};

} // namespace Vorsa
