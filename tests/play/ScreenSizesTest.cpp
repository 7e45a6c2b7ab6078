/*
 * Measures what is drawn on the game's screens and dialogs against a least text size and a least
 * touch size. Each combination of display and language is a test of its own, and its constructor
 * launches the game at that size and then switches the language. The City is first filled with
 * very long amounts, then the scenes are visited, and last the dialogs are opened one by one over
 * the City. Look() gathers faults into one set, which is checked once at the end, so a single run
 * reports them all.
 */
#include "core/util/Now.h"
#include "driver/Sight.h"
#include "economy/bonuses/BonusesController.h"
#include "economy/prizes/ChestType.h"
#include "economy/prizes/ChestUtils.h"
#include "economy/records/WantedPerson.h"
#include "engine/content/Read.h"
#include "engine/scene/Find.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Scenes.h"
#include "location/buying/WorkplacesPreviewSetup.h"
#include "location/managers/IManagersListCallback.h"
#include "location/managers/ManagersListDialog.h"
#include "minigames/hunt/WantedUtils.h"
#include "progression/prizes/PrizeItem.h"
#include "support/CityTest.h"
#include "support/ContentLists.h"
#include "ui/dialogs/VorsaDialogsContainer.h"
#include "ui/localization/LocaleHelper.h"

#include <fmt/format.h>

#include <set>

namespace Vorsa {
namespace {

constexpr float LeastTextSize = 18;
constexpr float LeastTapSize = 64;
/// What a layout's rounding may take off.
constexpr float Slack = 0.05f;

struct Look {
    glm::vec2 pixels;
    std::string language;
};

/// A short and a tall display, in every language of the game.
std::vector<Look> Looks() {
    std::vector<Look> looks;
    for (const glm::vec2 pixels : {glm::vec2(720, 1280), glm::vec2(1080, 2340)})
        for (const std::string& language : Languages()) looks.push_back({pixels, language});
    return looks;
}

// Gives names such as 720x1280 followed by an underscore and the language. GoogleTest takes only
// letters, digits and underscores here, so there is no room for a dash or a dot.
std::string Describe(const testing::TestParamInfo<Look>& info) {
    return fmt::format("{}x{}_{}", info.param.pixels.x, info.param.pixels.y, info.param.language);
}

Options OnScreen(glm::vec2 pixels) {
    Options options;
    options.engine.screenPixels = pixels;
    return options;
}

// The search begins with the node itself, so a root counts as below itself. With no roots the
// answer is false, which is how Look() skips everything when no dialog is visible.
bool Below(const Node& node, const std::vector<const Node*>& roots) {
    for (const Node* ancestor = &node; ancestor; ancestor = ancestor->Parent())
        if (std::ranges::find(roots, ancestor) != roots.end()) return true;
    return false;
}

/// Every screen of the game, in every language and at a short and a tall display: text that a player can read and
/// targets that a finger can hit, whatever the amounts and the words.
class ScreenSizesTest : public CityTest, public testing::WithParamInterface<Look> {
protected:
    // The size goes to the base class because it belongs to the launch options, while the language
    // is set on the game that is then running.
    ScreenSizesTest() : CityTest(OnScreen(GetParam().pixels)) {
        Context::LocaleHelper().SetLocale(GetParam().language);
        // Marks the hints as already seen, so that they do not open over the screens to be
        // measured.
        for (const std::string hint : {"escape", "runner", "fly_or_die"})
            Context::DataHelper().SetLong("GovernorTutorialController_governor_" + hint + "_tutorial", 1);
        Context::DataHelper().SetLong("shown_first_time_rate_app", 1);
    }

    static VorsaDialogsContainer& Dialogs() { return VorsaDialogsContainer::Current(); }

    /// A City of long amounts: eight characters in every bag and counter. Only the first floor has a manager, so that
    /// the bags stay full.
    void BuildRichCity() {
        BuildCity(game, {.floors = 4, .level = 150});
        for (const auto& workplace : VorsaContext::DataHelper().GetAllWorkplaces(LocationType::City)) {
            // Written to the store before MainScene is loaded below, so that the scene is built
            // from the full bags.
            workplace->BagMoney = 411.66e18;
            VorsaContext::DataHelper().Set(workplace);
        }
        Syndicate::Staff(VorsaContext::DataHelper().GetRobberyWorkplaces(LocationType::City).front());
        game.LoadScene("MainScene");
        PlayerState::AppendMoneyCount(411.66e21);
        PlayerState::AppendDiamondsCount(8888, HardCurrencyChangeValueType::TASKS, "tasks_prize");
        for (const BonusType type : {BonusType::Bonus4, BonusType::Bonus50, BonusType::Bonus10})
            Syndicate::GiveBonus(type);
        for (const ChestType type : {ChestType::BRONZE, ChestType::GOLD, ChestType::PLATINUM})
            ChestUtils::AddChests(type, 3);
        game.Wait(2);
    }

    /// Looks at what is drawn, or only at what the visible dialogs hold.
    void Look(const std::string& screen, bool dialogsOnly = false) {
        std::vector<const Node*> dialogs;
        for (const Dialog* dialog : FindAll<Dialog>())
            if (dialog->Visible()) dialogs.push_back(&dialog->GetNode());
        // The two checks are independent: one thing can be reported both for its text and for its
        // size as a target.
        for (const Sight::Thing& thing : Sight::Everything()) {
            if (dialogsOnly && !Below(*thing.node, dialogs)) continue;
            if (thing.kind == Sight::Thing::Kind::Label && thing.textSize < LeastTextSize - Slack)
                faults.insert(fmt::format("{}: text {:.1f} px: {} \"{}\"", screen, thing.textSize, thing.node->Path(),
                                          thing.text));
            // Being too small in one direction is enough, so 200 x 40 is a fault. Reach() is asked
            // last, and a small target that it rejects is not reported.
            if (thing.Listens() && glm::any(glm::lessThan(thing.size, glm::vec2(LeastTapSize - Slack))) &&
                Sight::Reach(thing))
                faults.insert(fmt::format("{}: target {:.0f} x {:.0f} px: {}", screen, thing.size.x, thing.size.y,
                                          thing.node->Path()));
        }
    }

    void LookAtDialog(const std::string& name, const std::function<void()>& open) {
        open();
        // Gives the dialog time to finish opening before its sizes are taken, as a half-grown one
        // would be reported as too small.
        game.Wait(4);
        Look(name, true);
        CloseDialogs();
    }

    void CloseDialogs() {
        for (Dialog* dialog : FindAll<Dialog>()) {
            // Set before Hide() so that dialogs which do not let themselves be closed go as well.
            // One left open would be measured again under the next name.
            dialog->IsCanHide = true;
            dialog->Hide();
        }
        game.Wait(0.6);
    }

    /// The logo gives way to the City after a moment.
    void LookAtScene(const std::string& scene, double seconds = 2.5) {
        game.LoadScene(scene);
        game.Wait(seconds);
        // Takes in the whole screen, including dialogs that the scene opened by itself, and these
        // are closed afterwards.
        Look(scene);
        CloseDialogs();
    }

    // A set, so that a fault with the same text, found twice on one screen, is listed once.
    std::set<std::string> faults;
};

TEST_P(ScreenSizesTest, EveryTextIsReadableAndEveryTargetLargeEnough) {
    BuildRichCity();
    Look("MainScene");
    for (const std::string scene : {"BankScene", "VillageScene", "DesertScene", "CityScene", "MapScene", "RunnerScene",
                                    "FlyOrDieScene", "Escape", "WantedScene"})
        LookAtScene(scene);
    LookAtScene("LogoScene", 0.3);
    // The dialogs below need the City and its floors, which the tour of the other scenes has left
    // behind.
    game.LoadScene("MainScene");
    game.Wait(2);
    CloseDialogs();

    // The dialogs are looked at and not answered, so their callbacks have nothing to do.
    const auto ignore = [] {};
    const auto ignoreIncome = [](GetPassiveIncomeDialog&, int64_t, double) {};
    const int64_t now = UtcNow();
    // Taken after the last scene load, since the entries below keep using this reference.
    LocationController& city = City();
    // The entries capture by reference and run in the loop below, while these locals are still
    // alive. A new dialog is covered by adding a name and the call that opens it.
    const std::pair<std::string, std::function<void()>> dialogs[]{
        {"rate", [&] { Dialogs().ShowRateGameDialog("rate_app_title", "rate_app", ignore, ignore); }},
        {"language", [&] { Dialogs().ShowSelectLanguageDialog(ignore, ignore); }},
        {"plot", [&] { Dialogs().ShowPlotChoiceDialog(ignore, ignore); }},
        {"video",
         [&] {
             Dialogs().ShowViewVideoDialog("VideoDialog_title_upgrade", "VideoDialog_message_upgrade", ignore, ignore);
         }},
        {"one button",
         [&] {
             Dialogs().ShowOneButtonDialog("", {}, "Map_location_no_money_for_location_message", {"1.5m"}, ignore);
         }},
        {"two buttons", [&] { Dialogs().ShowTwoButtonsDialog("", "Map_rebirth_title", ignore, ignore); }},
        {"settings", [&] { Dialogs().ShowSettingsDialog(); }},
        {"achievements", [&] { Dialogs().ShowAchievementsDialog(); }},
        {"leaderboards", [&] { Dialogs().ShowLeaderboardsDialog(); }},
        {"saves", [&] { Dialogs().ShowResolveSavesDialog(707.38e6, 8888, now); }},
        {"no money", [&] { Dialogs().ShowNoMoneyDialog("no_money_title", "no_money_message", ignore, 411.66e21); }},
        {"away", [&] { Dialogs().ShowGetPassiveIncomeDialog(90'000'000'000, 411.66e21, ignoreIncome, ignoreIncome); }},
        {"away from town",
         [&] { Dialogs().ShowCityPassiveIncomeDialog(90'000'000'000, 411.66e21, ignoreIncome, ignoreIncome); }},
        {"floor",
         [&] {
             Dialogs().ShowOpenFloorDialog(city.GetLocationData().RobberySetup, 5, 3, false, 1,
                                           LoadConfig<WorkplacesPreviewSetup>("Config/Previews/City"), [](int) {});
         }},
        {"upgrade couriers", [&] { game.Tap("Delivering/Body/UpgradeSign"); }},
        {"upgrade floor", [&] { game.Tap("Floor1/Body/UpgradeSign"); }},
        {"managers", [&] { Floor(1).ShowManagersListDialog(); }},
        {"hire", [&] { Floor(1).ShowHireNewManagerDialog(); }},
        {"sell",
         [&] {
             // The list has to be open first, because the sale is handed the dialog that Find
             // returns.
             Floor(1).ShowManagersListDialog();
             IManagersListCallback& floor = Floor(1);
             floor.OnSellManagerClicked(*Find<ManagersListDialog>(), *Floor(1).GetWorkplace(), Floor(1).GetManager());
         }},
        {"statistics",
         [&] {
             Context::DataHelper().SetLong("stats_help_shown", 2);
             Dialogs().ShowStatsDialog(city);
         }},
        {"bonuses", [&] { Dialogs().ShowBonusesDialogDialog(*Find<BonusesController>()); }},
        {"prize of diamonds", [&] { Dialogs().ShowGetPrizeDialog("", "", PrizeItem::OfDiamonds(8888), {}, true); }},
        {"prize of a pack",
         [&] {
             // Mixes diamonds, bonuses and chests, so that the dialog has to lay out several kinds
             // of prize at once.
             PrizeItem pack{.DiamondsCount = 20, .BonusNumbers = {0, 5, 3}, .BonusesCount = 2, .GoldChestsCount = 2};
             Dialogs().ShowGetPrizeDialog("", "", pack, {}, true);
         }},
        {"chest", [&] { Dialogs().ShowOpenChestDialog(ChestType::GOLD); }},
        {"chests", [&] { Dialogs().ShowChestsListDialog(); }},
        {"laboratory", [&] { Dialogs().ShowLaboratoryDialog(); }},
        {"daily prizes", [&] { Dialogs().ShowDailyPrizesDialog(); }},
        {"tasks", [&] { Dialogs().ShowTasksListDialog({}); }},
        {"wheel", [&] { Dialogs().ShowRouletteDialog(); }},
        {"shop", [&] { Dialogs().ShowShopDialog(); }},
        {"exchange", [&] { Dialogs().ShowBankExchangeDialog(); }},
        {"wanted", [&] { Dialogs().ShowWantedPersonsListDialog(); }},
        {"wanted person",
         [&] {
             // The description opens on top of the list, so both are visible and both are measured
             // under this name.
             Dialogs().ShowWantedPersonsListDialog();
             game.Wait(0.5);
             Dialogs().ShowWantedDescriptionDialog(*VorsaContext::DataHelper().Get<WantedPerson>().front(), ignore);
         }},
    };
    for (const auto& [name, open] : dialogs) {
        SCOPED_TRACE(name);
        LookAtDialog(name, open);
    }

    // The faults carry the screen's name and the node's path, so the failure message alone shows
    // where to look.
    EXPECT_THAT(faults, testing::IsEmpty());
}

// Two displays times the number of languages, so a new language is measured without a change here.
INSTANTIATE_TEST_SUITE_P(Displays, ScreenSizesTest, testing::ValuesIn(Looks()), Describe);

} // namespace
} // namespace Vorsa
