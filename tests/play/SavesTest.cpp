/*
 * Checks that a saved game survives cloud transfer, frame-by-frame writing, lost tables, lost
 * content and absurd values. The fixture builds a managed City of three floors, and most tests
 * then quit or save, change the database or the cloud copy directly, and start again. A sound save
 * must come back whole, one that lost needed rows must end the launch without being altered, and
 * one with wild numbers must still give a City that earns. The database is edited after Quit, and
 * a relaunch is what makes the game read it.
 */
#include "core/cloud/SavingHelper.h"
#include "core/cloud/Snapshot.h"
#include "core/data/HashedData.h"
#include "core/data/IDataContainer.h"
#include "core/data/RecordType.h"
#include "core/data/SqlManager.h"
#include "core/util/Now.h"
#include "economy/balance/GameBalance.h"
#include "economy/income/IncomeUtils.h"
#include "economy/wallet/Money.h"
#include "economy/wallet/PlayerState.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scheduler.h"
#include "location/town/CityBalance.h"
#include "platform/Files.h"
#include "support/CityTest.h"
#include "support/Syndicate.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

#include <nlohmann/json.hpp>
#include <spdlog/sinks/ringbuffer_sink.h>

namespace Vorsa {
namespace {

class SavesTest : public CityTest {
protected:
    // The three floors are what the expected counts and the messages about "3 floors" below refer
    // to.
    SavesTest() { BuildCity(game, {.floors = 3, .level = 12, .managed = true}); }

    static VorsaDataHelper& Store() { return VorsaContext::DataHelper(); }

    static void CloseDialogs(Driver& driver) {
        // Goes back until no dialog takes the key, with a frame after each step. The limit of five
        // ends the loop even if a dialog keeps answering without closing.
        for (int tries = 0; tries < 5 && VorsaDialogsContainer::Current().OnBackKey(); ++tries) driver.RunFrame();
    }

    static void TapInSettings(Driver& driver, const std::string& button) {
        CloseDialogs(driver);
        driver.Run("tap Settings\nwait 0.5\ntap " + button + "\nwait 0.1\n");
    }
};

TEST_F(SavesTest, ASharedCloudFolderCarriesTheGameToAnotherMachine) {
    PlayerState::AppendDiamondsCount(77, HardCurrencyChangeValueType::NONE, HardCurrencyChangeReason::none);
    const double income = IncomeUtils::GetGlobalActiveIncomePerSecond(Syndicate::Locations());
    TapInSettings(game, "Save");
    game.Quit();

    const TempFolder otherData;
    Options options;
    options.platform.dataDir = otherData.Path();
    // The two games have their own data folders and share the cloud folder alone, so whatever
    // arrives must have come through the copy.
    options.platform.cloudDir = dataFolder.Path() / "cloud";
    // The second machine starts at the time the first one had reached, so that the clocks agree on
    // the age of the copy.
    Driver other(options, game.GetClock().UtcTicks());
    other.SkipTutorial();
    EnterCity(other);
    // Its own workers are in mid-trip during the load, and must leave nothing in the game that replaces theirs.
    BuildCity(other, {.floors = 5, .level = 40, .managed = true});
    other.Wait(5);
    TapInSettings(other, "Load");
    other.UntilScene("MainScene");

    // A further launch reads the game from the second machine's own folder, which shows that the
    // load was stored and not merely held in memory.
    other.Relaunch();
    other.UntilScene("MainScene");
    EXPECT_EQ(City().RobberiesCount(), 3);
    EXPECT_EQ(PlayerState::GetDiamondsCount(), 77);
    EXPECT_EQ(IncomeUtils::GetGlobalActiveIncomePerSecond(Syndicate::Locations()), income);
    // More than three loads of this level 12 floor would mean that loot of the replaced level 40
    // City had spilled into its bag.
    EXPECT_LT(Bag(Floor(3)), Floor(3).GetWorkplace()->Capacity * 3);
    other.Quit();
}

TEST_F(SavesTest, ACloudCopyOffersTheTimeSinceItWasMadeAsAnAbsenceFromTheMomentItIsLoaded) {
    TapInSettings(game, "Save");
    game.Wait(600);
    TapInSettings(game, "Load");
    game.UntilScene("MainScene");
    // Saved with the copy, so that a kill now cannot leave the time to be measured from the next moment noted.
    Store().Data().OnPause();
    // Reads the database file through a connection of its own, so it sees what is stored and not
    // what the game holds in memory. A missing row gives 0, which fails the check below.
    const auto stored = [&] {
        for (const auto& row : SqlManager(dataFolder.Path() / "vorsa.db").ReadAll(RecordType::Of<HashedLong>())) {
            if (const auto& value = static_cast<HashedLong&>(*row); value.PrefName == "IncomeHelper_pause_duration")
                return value.Value;
        }
        return int64_t{0};
    };
    // The stored value is in ticks. The five seconds of tolerance leave room for the waits in the
    // settings around the 600.
    EXPECT_NEAR(static_cast<double>(stored()) / TicksPerSecond, 600, 5);
}

TEST_F(SavesTest, WhatAFrameWritesReachesTheSaveWholeAtTheFramesEnd) {
    const auto saved = [&](const char* name) {
        return std::ranges::any_of(SqlManager(dataFolder.Path() / "vorsa.db").ReadAll(RecordType::Of<HashedLong>()),
                                   [&](const auto& row) { return static_cast<HashedLong&>(*row).PrefName == name; });
    };
    // Starts as true so that the check fails if the timer's callback never runs.
    bool savedAlone = true;
    // With no delay the callback runs inside the RunFrame below, which puts both writes into one
    // frame.
    PerRun<Scheduler>().StartTimer(Store(), 0, 0, [&] {
        Store().SetLong("price", 1);
        // The writer looks at its queue ten times a second: it has every chance to take the price without the level.
        std::this_thread::sleep_for(std::chrono::milliseconds(350));
        savedAlone = saved("price");
        Store().SetLong("level", 1);
    });
    game.RunFrame();
    EXPECT_FALSE(savedAlone);
    // Pausing brings the queued writes to the file, so both lines can be expected there at once.
    Store().Data().OnPause();
    EXPECT_TRUE(saved("price") && saved("level"));
}

TEST_F(SavesTest, ACloudCopyThatNoGameWritesIsRefusedAndTheGameStays) {
    TapInSettings(game, "Save");
    const std::filesystem::path copy = dataFolder.Path() / "cloud" / SavingHelper::DATA_KEY;
    const auto whole = nlohmann::json::parse(ReadWholeFile(copy).value());
    struct Copy {
        std::string text;
        std::string cause;
    };
    std::vector<Copy> copies;
    for (const auto& table : whole.items()) {
        // This entry is the time of the copy and not a table, so it has no place among the tables
        // to be cut.
        if (table.key() == Snapshot::SAVING_DATA_TIME_KEY) continue;
        auto cut = whole;
        cut.erase(table.key());
        copies.push_back({cut.dump(), "lacks the table"});
    }
    // Spaces after the end leave the JSON valid, so size is the one reason to refuse this copy: 60
    // << 20 adds 62,914,560 bytes.
    copies.push_back({whole.dump() + std::string(size_t{60} << 20, ' '), "larger than any game writes"});
    // The tables are there, but the floors that the copy says were bought are not.
    for (const auto& table : whole.items()) {
        if (table.key().find("Robbery") == std::string::npos) continue;
        auto cut = whole;
        // A table is held as a string of JSON text, so an emptied one is the text "[]" and not an
        // array.
        cut[table.key()] = "[]";
        copies.push_back({cut.dump(), "it says that 3 floors were bought in the City but holds none of them"});
    }

    for (const Copy& each : copies) {
        ReplaceFile(copy, each.text);
        const auto log = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(20);
        // Added for this one load and taken off after it, so a cause found in the log belongs to
        // this copy and not to an earlier one.
        spdlog::default_logger()->sinks().push_back(log);
        TapInSettings(game, "Load");
        game.Until("\"No saved game could be loaded\"", 3);
        spdlog::default_logger()->sinks().pop_back();
        // On failure the size identifies the copy, as printing the text itself could mean more
        // than 60 MB.
        EXPECT_THAT(log->last_formatted(), testing::Contains(testing::HasSubstr(each.cause))) << each.text.size();
        EXPECT_EQ(Store().GetRobberyWorkplaces(LocationType::City).size(), 3u) << each.text.size();
    }
}

TEST_F(SavesTest, ASaveThatLostATableOrTheRowsItSaysItHasEndsTheLaunchAndIsLeftAsItIs) {
    struct Case {
        std::string cut;
        std::string cause;
    };
    game.Quit();
    const std::filesystem::path save = dataFolder.Path() / "vorsa.db";
    const std::string whole = ReadWholeFile(save).value();
    for (const auto& [cut, cause] : std::vector<Case>{
             {"DROP TABLE Robbery", "it lacks the table Robbery"},
             {"DROP TABLE Task", "it lacks the table Task"},
             {"DELETE FROM Robbery", "it says that 3 floors were bought in the City but holds none of them"},
             {"DELETE FROM Collecting", "it holds the City's floors without its lift"},
             {"DELETE FROM Delivering", "it holds the City's floors without its delivery"}}) {
        // The temporary connection ends with this statement, so the bytes read next are those of a
        // closed database.
        SqlManager(save).Execute(cut);
        const std::optional<std::string> before = ReadWholeFile(save);
        EXPECT_THAT(
            [&] {
                game.Relaunch();
                game.UntilScene("MainScene");
            },
            testing::ThrowsMessage<FatalError>(testing::HasSubstr(cause)));
        // Compared inside EXPECT_TRUE so that a failure prints the statement and not two whole
        // databases.
        EXPECT_TRUE(ReadWholeFile(save) == before) << cut;
        // Puts the sound save back, so that each case has one damage and the last launch has none.
        ReplaceFile(save, whole);
    }
    game.Relaunch();
    game.UntilScene("MainScene");
    EXPECT_EQ(City().RobberiesCount(), 3);
}

TEST_F(SavesTest, AConfigurationFileThatLostItsContentEndsTheLaunchBeforeTheSaveIsTouched) {
    game.Quit();
    const std::filesystem::path save = dataFolder.Path() / "vorsa.db";
    const std::optional<std::string> before = ReadWholeFile(save);
    // The catalogue of bonuses once made the launch crash, and a location's balance had its managers moved away.
    for (const std::string file : {"Config/Bonuses", "Config/Locations/Bank"}) {
        const std::string shown = "content/" + file + ".yaml";
        PerRun<ContentLibrary>().Adopt({{file, std::make_shared<const Value>(Value::Parse("", shown))}});
        // The error must come out of the launch itself, before a scene is waited for, and must
        // begin with the path of the file to blame.
        EXPECT_THAT([&] { game.Relaunch(); }, testing::ThrowsMessage<ContentError>(testing::StartsWith(shown + ": ")));
        EXPECT_EQ(ReadWholeFile(save), before) << file;
    }
    game.Relaunch();
    game.UntilScene("MainScene");
    EXPECT_EQ(City().RobberiesCount(), 3);
}

TEST_F(SavesTest, LevelsBeyondTheBalanceAreBroughtBackToItsLastWithALogLine) {
    // 1 << 40 is far above the last level of 200 and does not fit 32 bits, where its low bits
    // would read as 0.
    Context::DataHelper().SetLong("Current_boat_upgrade_id", int64_t{1} << 40);
    game.Quit();
    {
        // The block closes the connection before the game opens the same file.
        SqlManager database(dataFolder.Path() / "vorsa.db");
        for (const char* table : {"Robbery", "Collecting", "Delivering"})
            database.Execute(std::string("UPDATE ") + table + " SET Level = 1e300");
    }
    const auto log = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(100);
    spdlog::default_logger()->sinks().push_back(log);
    game.Relaunch();
    game.UntilScene("MainScene");
    EXPECT_EQ(CityBalance::GetLevel(CityUpgradeType::Boat), 200);
    // The city screen stores its lines put right.
    game.LoadScene("CityScene");
    game.LoadScene("MainScene");
    spdlog::default_logger()->sinks().pop_back();

    const auto workplaces = Store().GetAllWorkplaces(LocationType::City);
    // Three floors, the lift and the delivery.
    ASSERT_EQ(workplaces.size(), 5u);
    // The last level whose load and next price are still figures, which the upgrade dialog can show and ask for.
    for (const auto& workplace : workplaces) {
        EXPECT_GT(workplace->Level, 100);
        EXPECT_LT(workplace->Capacity, MaxMoney);
        EXPECT_TRUE(std::isfinite(workplace->Next1Price));
        const WorkplaceSetup& setup = City().GetLocationData().SetupOf(workplace->Kind());
        // Tests the next level up: for a workplace left at 500, either the load of 501 reaches
        // MaxMoney or the price of 502 is no longer finite. Together with the checks above, this
        // pins the level to the last usable one.
        EXPECT_TRUE(GameBalance::GetLevelCapacity(setup, *workplace, workplace->Level + 1) >= MaxMoney ||
                    !std::isfinite(GameBalance::GetLevelPrice(setup, workplace.get(), workplace->Level + 2)))
            << "the level after it has figures too";
    }
    EXPECT_EQ(Context::DataHelper().GetLong("Current_boat_upgrade_id"), 200);
    const auto lines = log->last_formatted();
    // One line for each of the five workplaces, although two more scenes were loaded since the
    // launch: the corrected levels must not be reported again.
    EXPECT_EQ(std::ranges::count_if(lines,
                                    [](const std::string& line) {
                                        return line.find("Workplace.Level is out of range") != std::string::npos;
                                    }),
              5);
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("Current_boat_upgrade_id line is out of range")));
}

struct Damage {
    const char* name;
    std::vector<std::string> statements;
};

// GoogleTest finds this by its name and signature. PrintToStringParamName below turns its output
// into the test's name, so a damage's name must be unique and made of letters, digits or
// underscores.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

// Floors, lift and delivery lie in three tables with the same columns, so one change becomes three
// statements.
std::vector<std::string> InEveryWorkplace(const std::string& change) {
    return {"UPDATE Robbery SET " + change, "UPDATE Collecting SET " + change, "UPDATE Delivering SET " + change};
}

class DamagedSaveTest : public SavesTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedSaveTest, TheCityStillEarnsAndItsDialogsOpen) {
    for (const BonusType type : {BonusType::Bonus2, BonusType::Bonus4, BonusType::Bonus10}) {
        const auto bonus = Syndicate::GiveBonus(type);
        // Bonus10 stays as it was given, while the other two are set running in the City, so
        // damaged ratios reach bonuses that are in effect as well as one that is not.
        if (type == BonusType::Bonus10) continue;
        bonus->LocationType = LocationType::City;
        bonus->StartTime = UtcNow();
        Store().Set(bonus);
    }
    game.Quit();
    {
        SqlManager database(dataFolder.Path() / "vorsa.db");
        for (const std::string& statement : GetParam().statements) database.Execute(statement);
    }
    game.Relaunch();
    game.UntilScene("MainScene");

    const double before = PlayerState::GetMoneyCount();
    // Waits for any change, so that a loss is caught by the next check instead of running out of
    // time. A NaN differs from everything, so it ends the wait and fails there too.
    WaitFor([&] { return PlayerState::GetMoneyCount() != before; });
    EXPECT_GT(PlayerState::GetMoneyCount(), before);
    game.Wait(3);
    for (const char* opener : {"Stats", "Bonuses", "Floor1/Body/Manager", "Floor1/Body/UpgradeSign"}) {
        CloseDialogs(game);
        game.Tap(opener);
        game.Wait(0.3);
        EXPECT_TRUE(VorsaDialogsContainer::Current().HasActiveDialog()) << opener;
    }
}

// A prefix for INSERT statements that counts i from 100 to 600, which makes 501 rows.
const std::string Many = "WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < 600) ";

// In SQLite 9e999 is read as infinity, while 9e18 lies just below the largest 64-bit integer, so
// the cases cover both an endless number and one that overflows with the next multiplication. 1 +
// Id % 5 spreads the managers over bonus types 1 to 5, and Id % 2 sets tasks with an even Id to 0
// and multiplies the others by 999.
INSTANTIATE_TEST_SUITE_P(
    Saves, DamagedSaveTest,
    testing::Values(
        Damage{"NegativeWorkplaces", InEveryWorkplace("Level = -7, Number = -1, BagMoney = -1e30, Purchased = 0")},
        Damage{"HugeWorkplaces", InEveryWorkplace("Level = 9e18, Number = 9e18, BagMoney = 9e999, BonusId = 9e18")},
        Damage{
            "UnknownLooks",
            {"UPDATE Robbery SET SkinNumber = -9e18, PremiumTypeNumber = 99, NameKey = '{'",
             "UPDATE Manager SET LocationType = 99, ViewType = -3, BonusType = 77, NameKey = '{0', HistoryKey = NULL"}},
        Damage{"NegativeFactors",
               {"UPDATE Manager SET BonusType = 1 + Id % 5, BonusValue = -1",
                "UPDATE Bonus SET SpeedRatio = 0, CapacityRatio = -5",
                "UPDATE Location SET ManagerPurchasesCount = -9e18, Purchased = 'no'"}},
        Damage{"HugeFactors",
               {"UPDATE Manager SET BonusType = 1 + Id % 5, BonusValue = 1e38",
                "UPDATE Bonus SET SpeedRatio = 1e38, CapacityRatio = 9e18, Duration = 9e18",
                "UPDATE Location SET ManagerPurchasesCount = 9e18, TotalIncomes = 9e999"}},
        Damage{"UnknownTasks", {"UPDATE Task SET SetupNumber = SetupNumber * 999 * (Id % 2), BonusNumber = 99"}},
        Damage{
            "WrongCheckSums",
            {"UPDATE HashedDouble SET Hash = 'x'", "UPDATE HashedString SET Hash = 'x'",
             "UPDATE HashedLong SET Hash = 'x' WHERE PrefName LIKE '%Migration%' OR PrefName LIKE '%time%' OR PrefName LIKE '%first_start%'"}},
        Damage{"CountlessRows",
               {Many + "INSERT INTO Bonus (Id, SpeedRatio, CapacityRatio, Duration, StartTime, LocationType, Type) "
                       "SELECT i, 2, 1000, 9e18, 1, 1, i % 20 FROM n",
                Many + "INSERT INTO Robbery (Id, LocationType, Number) SELECT i, 1, i FROM n"}}),
    testing::PrintToStringParamName());

} // namespace
} // namespace Vorsa
