/*
 * Drives a store on a file in a temporary folder and checks what reaches SQLite. `Sql` reads and
 * edits that file on a second connection, so it sees only what has been committed. Changes wait in
 * memory until they are written, which is why many tests pause or close the store before they
 * look. Some tests fork a child that plays the game, and the parent checks the file after the
 * child has been killed or has ended.
 */
#include "core/TestStore.h"
#include "platform/Files.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>

namespace Vorsa {
namespace {

using namespace testing;

/// Runs `game` in a child process, which calls its argument once it is under way, and kills the child `grace` after.
template <class Game> void KillWhenUnderWay(Game game, std::chrono::milliseconds grace) {
    // Nothing is ever written to this pipe; the closing of its write end is the signal.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    // `game` must never return in the child, which would otherwise go on below as a second parent.
    if (child == 0) game([&] { close(ready[1]); });
    // The parent's own copy of the write end has to go, or the read below would never see the end
    // of the pipe.
    close(ready[1]);
    char none = 0;
    // Blocks until the child has closed its end, which makes the read give 0.
    EXPECT_EQ(read(ready[0], &none, 1), 0);
    close(ready[0]);
    std::this_thread::sleep_for(grace);
    kill(child, SIGKILL);
    // Waits until the child is really gone, so that nothing writes to the file while the caller
    // checks it.
    waitpid(child, nullptr, 0);
}

/// Whether `done` holds within two seconds.
bool Eventually(const std::function<bool()>& done) {
    // `done` is asked before the time is looked at, so it runs at least once and then again after
    // each sleep of 5 ms.
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2); !done();) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

bool Logged(spdlog::sinks::ringbuffer_sink_mt& log, const std::string& words) {
    return std::ranges::any_of(log.last_formatted(),
                               [&](const std::string& line) { return line.find(words) != std::string::npos; });
}

class DataStoreTest : public Test {
protected:
    /// Runs SQL on a connection of its own; gives the cells joined by '|' and the rows by ';'.
    std::string Sql(const std::string& sql) const {
        sqlite3* connection = nullptr;
        sqlite3_open(file.c_str(), &connection);
        // Waits up to five seconds for a lock that the store's writer may hold, instead of failing
        // at once.
        sqlite3_busy_timeout(connection, 5000);
        std::string result;
        // Captures nothing, so that it converts to the plain function pointer that SQLite takes;
        // the result comes in through `out`. A null cell counts as an empty text: the cells x, 0
        // and null give "x|0|;".
        const auto addRow = [](void* out, int count, char** cells, char**) {
            for (int i = 0; i < count; ++i)
                *static_cast<std::string*>(out) += std::string(cells[i] ? cells[i] : "") + (i + 1 < count ? "|" : ";");
            // Any other value would make SQLite stop the query.
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), addRow, &result, nullptr), SQLITE_OK) << sql;
        sqlite3_close(connection);
        return result;
    }

    // Keeps the order in which the store gives the records, which the test of the numbering
    // compares.
    static std::vector<int> Ids(DataStore& store) {
        std::vector<int> ids;
        for (const auto& burglar : store.Get<Burglar>()) ids.push_back(burglar->Id);
        return ids;
    }

    // Has to stay above `file`, whose initializer uses its path.
    TempFolder folder;
    std::filesystem::path file = folder.Path() / "test.db";
};

TEST_F(DataStoreTest, TablesAndHashesHaveTheirStoredForm) {
    TestStore store(file);
    store.SetLong("rebirthKey", 3);
    store.SetDouble("money", 1e20);
    // Reading an unknown key gives 0 and adds no row, as the query on HashedLong shows below.
    EXPECT_EQ(store.GetLong("never"), 0);
    store.Data().OnPause();

    EXPECT_EQ(Sql("PRAGMA journal_mode"), "wal;");
    // Each column gives its name, type, place in the primary key and whether it is NOT NULL. Mood
    // is not among them, which is why the next test reads it back as 0.
    EXPECT_EQ(
        Sql("SELECT name, lower(type), pk, \"notnull\" FROM pragma_table_info('Burglar')"),
        "Stealth|float|0|0;Id|integer|1|1;Name|varchar(140)|0|0;Loot|float|0|0;Since|bigint|0|0;Armed|integer|0|0;");
    EXPECT_EQ(Sql("SELECT * FROM HashedLong"), "rebirthKey|3|bbd9929f3414c4c46d37685a3a9382c1;");
    EXPECT_EQ(Sql("SELECT typeof(Value), Hash FROM HashedDouble"), "real|4e318bbdff04bfe636ff06cc4ded1374;");
}

TEST_F(DataStoreTest, RecordsSurviveARestartInTheirStoredPrecision) {
    {
        // This scope closes the first store, so the second one has to take everything from the
        // file.
        TestStore store(file);
        const auto burglar = store.AddBurglar();
        burglar->Name = "O'Neil\"; DROP TABLE Burglar; -- ñ";
        // The sum is 0.30000000000000004 as a double, and is expected back as exactly 0.3.
        burglar->Loot = 0.1 + 0.2;
        // Too large for a double to hold exactly, so any detour through one would change it.
        burglar->Since = INT64_MAX - 1;
        burglar->Armed = true;
        burglar->Stealth = 0.35f;
        burglar->Mood = 5;
        // Handed over through its base class, and still expected back as a whole Burglar.
        store.Set(std::shared_ptr<Crook>(burglar));
        for (const LocationType where : {LocationType::None, LocationType::Bank, LocationType::Desert}) {
            const auto hideout = std::make_shared<Hideout>();
            hideout->Where = where;
            store.Set(hideout);
        }
        store.Delete(store.Get<Hideout>(LocationType::Bank));
    }
    TestStore store(file);
    const auto burglar = store.Get<Burglar>(1);
    ASSERT_TRUE(burglar);
    EXPECT_EQ(burglar->Name, "O'Neil\"; DROP TABLE Burglar; -- ñ");
    EXPECT_EQ(burglar->Loot, 0.3);
    EXPECT_EQ(burglar->Since, INT64_MAX - 1);
    EXPECT_TRUE(burglar->Armed);
    EXPECT_EQ(burglar->Stealth, 0.35f);
    EXPECT_EQ(burglar->Mood, 0);
    // The enum is stored as its number. Bank, deleted before the restart, has left no row.
    EXPECT_EQ(Sql("SELECT * FROM Hideout"), "0;4;");
}

TEST_F(DataStoreTest, DoublesOfEverySizeStillMatchTheirHashAfterARestart) {
    std::vector<double> values{DBL_MAX, -DBL_MAX, INFINITY, 1.7797162035136925e308, 999999999999999.9};
    // The factor runs from 1 to below 9.9, which varies the digits from one power of ten to the
    // next, and keeps even the largest, under 9.9e307, finite.
    for (int exponent = -290; exponent < 308; ++exponent)
        values.push_back(std::pow(10.0, exponent) * (1 + std::fmod(std::abs(exponent) * 0.7310585786300049, 8.9)));
    {
        TestStore store(file);
        for (size_t i = 0; i < values.size(); ++i) store.SetDouble(std::to_string(i), values[i]);
    }
    TestStore store(file);
    // A ratio measures 1e-290 and 1e307 by the same relative tolerance. Infinity is expected back
    // as DBL_MAX, to which `std::min` lowers it here.
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_NEAR(store.GetDouble(std::to_string(i)) / std::min(values[i], DBL_MAX), 1, 1e-14) << values[i];
}

TEST_F(DataStoreTest, AppendingClampsAndSaturates) {
    TestStore store(file);
    EXPECT_EQ(store.AppendLong("n", 5), 5);
    // 5 - 10 gives -5, which the lower bound in the third argument raises to 0.
    EXPECT_EQ(store.AppendLong("n", -10, 0), 0);
    store.SetLong("n", INT64_MAX - 1);
    // The true sum is 6 above the largest value, so it stops there instead of wrapping round to a
    // negative number.
    EXPECT_EQ(store.AppendLong("n", 7), INT64_MAX);
    store.SetDouble("d", 1e308);
    // 2e308 is beyond the range of a double and would otherwise become infinity.
    EXPECT_EQ(store.AppendDouble("d", 1e308), DBL_MAX);
}

TEST_F(DataStoreTest, AnEditedValueIsResetAndReportedOnce) {
    (void)TestStore(file);
    // The store above has made the tables and is closed again. These rows carry hashes that do not
    // belong to their values, and the next store loads them.
    Sql("INSERT INTO HashedLong VALUES ('x', 5, '0'), ('zero', 0, 'wrong');"
        "INSERT INTO HashedString VALUES ('s', 'old', '')");
    TestStore store(file);

    // A zero is given without an error, even though its hash is wrong.
    EXPECT_EQ(store.GetLong("zero"), 0);
    EXPECT_THAT([&] { store.GetLong("x"); },
                ThrowsMessage<CorruptValueError>(StrEq("Value for 'x' corrupted: v=5; h=0; hs=x5")));
    // The read that threw has also reset the value, so this one succeeds.
    EXPECT_EQ(store.GetLong("x"), 0);
    // Writing over a corrupted value reports it as well, and the new text is not kept: the next
    // read gives an empty one.
    EXPECT_THROW(store.SetString("s", "new"), CorruptValueError);
    EXPECT_EQ(store.GetString("s"), "");
    store.Data().OnPause();
    EXPECT_EQ(Sql("SELECT * FROM HashedLong WHERE PrefName = 'x'"), "x|0|;");
}

TEST_F(DataStoreTest, NewRecordsAreNumberedAndFillTheLastGap) {
    TestStore store(file);
    store.AddBurglar();
    const auto second = store.AddBurglar();
    store.AddBurglar(7);
    store.Delete(second);
    // With 1 and 7 left, the new record becomes 8, one above the highest, and not the 2 that was
    // freed. In the list it takes the place of the deleted one, before 7. Adding 7 again leaves a
    // single record with that number.
    store.AddBurglar();
    store.AddBurglar(7);
    EXPECT_THAT(Ids(store), ElementsAre(1, 8, 7));

    store.AddBurglar(INT32_MAX);
    // No number is left above INT32_MAX, so the lowest free one is taken: 1, 7 and 8 are in use, 2
    // is not.
    EXPECT_EQ(store.AddBurglar()->Id, 2);
}

TEST_F(DataStoreTest, AnOlderTableGainsItsMissingColumnsAsZeros) {
    (void)TestStore(file);
    // Leaves a table that lacks all the columns but Id, and has one that the record does not know.
    Sql("DROP TABLE Burglar; CREATE TABLE Burglar (Id integer primary key not null, Retired text);"
        "INSERT INTO Burglar VALUES (4, 'yes')");
    TestStore store(file);
    EXPECT_EQ(store.Get<Burglar>(4)->Stealth, 0);
    EXPECT_EQ(store.Get<Burglar>(4)->Name, "");
    store.AddBurglar();
    store.Data().OnPause();
    // The unknown column keeps its text in the old row and is null in the new one, which is
    // numbered 5, after the highest that was there.
    EXPECT_EQ(Sql("SELECT Id, Retired FROM Burglar"), "4|yes;5|;");
}

TEST_F(DataStoreTest, TextsAndBlobsInNumberColumnsReadAsNumbersWithALineForEachColumn) {
    {
        TestStore store(file);
        for (int id = 1; id <= 3; ++id) store.AddBurglar(id);
    }
    // Two rows get a text in Loot and a blob in Since, and all three a text in Stealth. Name is a
    // text column, so SQLite turns the 7 into '7' and no line is due for it.
    Sql("UPDATE Burglar SET Loot = 'lots', Since = x'00ff' WHERE Id < 3; UPDATE Burglar SET Stealth = '2 m', Name = 7");
    const auto log = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(10);
    // Has to be there before the store opens, which is when the lines are logged, and is taken off
    // the shared logger right after.
    spdlog::default_logger()->sinks().push_back(log);
    TestStore store(file);
    spdlog::default_logger()->sinks().pop_back();

    // Exactly three lines, one for each column and in the order of the columns, however many rows
    // are concerned.
    EXPECT_THAT(log->last_formatted(), ElementsAre(HasSubstr("Burglar.Stealth holds a text or a blob in 3 rows"),
                                                   HasSubstr("Burglar.Loot holds a text or a blob in 2 rows"),
                                                   HasSubstr("Burglar.Since holds a text or a blob in 2 rows")));
    EXPECT_EQ(store.Get<Burglar>(1)->Loot, 0);
    EXPECT_EQ(store.Get<Burglar>(2)->Since, 0);
    // The number at the start of '2 m' counts, while 'lots' has none and reads as 0.
    EXPECT_EQ(store.Get<Burglar>(3)->Stealth, 2);
    EXPECT_EQ(store.Get<Burglar>(3)->Name, "7");
}

TEST_F(DataStoreTest, AStatementThatTheSaveRefusesLosesOnlyItselfWithALineForItsTable) {
    struct Case {
        std::string name;
        std::string refusal;
    };
    // ABORT undoes the statement; ROLLBACK has SQLite end the whole transaction; a table gone refuses every statement.
    for (const auto& [name, refusal] : std::vector<Case>{
             {"ABORT", "CREATE TRIGGER refuse BEFORE INSERT ON Burglar WHEN new.Id = 13 BEGIN SELECT RAISE(ABORT, "
                       "'no'); END"},
             {"ROLLBACK", "CREATE TRIGGER refuse BEFORE INSERT ON Burglar WHEN new.Id = 13 BEGIN SELECT "
                          "RAISE(ROLLBACK, 'no'); END"},
             {"gone", "DROP TABLE Hideout"}}) {
        // A file for each case, so that no trigger or dropped table carries over to the next.
        file = folder.Path() / (name + ".db");
        const auto log = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(50);
        spdlog::default_logger()->sinks().push_back(log);
        TestStore store(file);
        store.AddBurglar(7);
        // Record 7 has to be in the file before the refusal is set up, since it is expected there
        // afterwards.
        store.Data().OnPause();
        Sql(refusal);
        // The same refused change comes back in each frame, yet only one line may be logged for
        // it.
        for (int frame = 1; frame <= 3; ++frame) {
            store.Together([&] {
                store.AddBurglar(15);
                // The triggers refuse this one in the middle of the group; what comes before and
                // after it must still be stored.
                store.AddBurglar(13);
                auto hideout = std::make_shared<Hideout>();
                hideout->Where = LocationType::Bank;
                store.Set(hideout);
                store.SetLong("paid", frame);
            });
        }
        store.Data().OnPause();
        // When Hideout is gone there is no trigger, so 13 is stored and only the hideouts are
        // lost.
        const std::string kept = name == "gone" ? "7;13;15;" : "7;15;";
        EXPECT_EQ(Sql("SELECT Id FROM Burglar ORDER BY Id"), kept) << name;
        EXPECT_EQ(Sql("SELECT Value FROM HashedLong WHERE PrefName = 'paid'"), "3;") << name;

        // A refill is stored without what is refused too.
        store.ClearAndRefill([&] {
            store.AddBurglar(11);
            store.AddBurglar(13);
        });
        store.SetLong("after", 1);
        store.Data().OnPause();
        // The refill has replaced 7 and 15, and the "paid" value with them; 13 is refused again
        // where the trigger stands.
        EXPECT_EQ(Sql("SELECT Id FROM Burglar ORDER BY Id"), name == "gone" ? "11;13;" : "11;") << name;
        EXPECT_EQ(Sql("SELECT PrefName, Value FROM HashedLong"), "after|1;") << name;
        const auto lines = log->last_formatted();
        EXPECT_EQ(std::ranges::count_if(lines,
                                        [](const std::string& line) {
                                            return line.find("The save refuses changes to") != std::string::npos;
                                        }),
                  1)
            << name;
        EXPECT_TRUE(Logged(*log, name == "gone" ? "refuses changes to Hideout" : "refuses changes to Burglar")) << name;
        // Taken off before the next case adds a sink of its own.
        spdlog::default_logger()->sinks().pop_back();
    }
}

TEST_F(DataStoreTest, ChangesThatTheSaveCannotTakeForAWhileWaitAndAreSavedOnceItCan) {
    const auto log = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(50);
    spdlog::default_logger()->sinks().push_back(log);
    sqlite3* other = nullptr;
    // In WAL mode this keeps out other writers but not readers, so `Sql` can still count rows
    // while the lock is held.
    const auto hold = [&] {
        sqlite3_open(file.c_str(), &other);
        EXPECT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    };
    const auto letGo = [&] {
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    };
    {
        TestStore store(file);
        store.SetLong("before", 1);
        store.Data().OnPause();
        // Another program holds the file's write lock across writes, a pause and the writer's rounds.
        hold();
        store.Together([&] {
            store.AddBurglar(4);
            store.SetLong("paid", 1);
        });
        store.Data().OnPause();
        // Only the last of these hundred values is expected in the file.
        for (int time = 1; time <= 100; ++time) store.SetLong("counter", time);
        // Added and deleted while nothing can be written, so record 5 must not turn up later.
        store.Delete(store.AddBurglar(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // The row from before the lock is the only one, although the store has been paused since.
        EXPECT_EQ(Sql("SELECT count(*) FROM HashedLong"), "1;");
        letGo();
        // The writer may hold a batch taken during the loop, which goes first.
        EXPECT_TRUE(Eventually([&] {
            return Sql("SELECT PrefName, Value FROM HashedLong ORDER BY PrefName") == "before|1;counter|100;paid|1;";
        }));
        EXPECT_EQ(Sql("SELECT Id FROM Burglar"), "4;");
        EXPECT_TRUE(Logged(*log, "The save takes no changes now") && Logged(*log, "database is locked"));
        EXPECT_TRUE(Eventually([&] { return Logged(*log, "The save takes changes again"); }));

        // At the quit, what still waits is named.
        hold();
        // These two changes are still waiting when the scope ends and closes the store.
        store.SetLong("late", 1);
        store.AddBurglar(6);
    }
    // Released only after the store has closed, so its last attempt to save met the lock.
    letGo();
    EXPECT_TRUE(Logged(*log, "could not take 1 change to Burglar, 1 to HashedLong; they end unsaved"));
    EXPECT_EQ(Sql("SELECT count(*) FROM HashedLong WHERE PrefName = 'late'"), "0;");
    spdlog::default_logger()->sinks().pop_back();
}

TEST_F(DataStoreTest, ARefillThatThrowsKeepsTheOldState) {
    TestStore store(file);
    store.SetLong("kept", 1);
    EXPECT_ANY_THROW(store.ClearAndRefill([] { throw std::runtime_error("interrupted"); }));
    EXPECT_EQ(store.GetLong("kept"), 1);
    // A refill that threw does not count as a new generation; the completed `Clear` below does.
    EXPECT_EQ(store.Generation(), 0);

    store.Clear();
    store.Data().OnPause();
    EXPECT_EQ(store.Generation(), 1);
    EXPECT_EQ(Sql("SELECT * FROM HashedLong"), "");
}

TEST_F(DataStoreTest, AKillDuringRefillsLeavesOneWholeState) {
    constexpr int Rows = 300;
    KillWhenUnderWay(
        [&](auto underWay) {
            TestStore store(file);
            for (int round = 1;; ++round) {
                store.ClearAndRefill([&] {
                    for (int row = 0; row < Rows; ++row) store.SetLong(std::to_string(row), round);
                });
                store.Data().OnPause();
                // Called only after the first pause, so that one whole state is in the file
                // however early the kill comes.
                if (round == 1) underWay();
            }
        },
        std::chrono::milliseconds(30));

    // Each round writes the same 300 keys with its own number. A refill cut short would show as
    // fewer rows, and a mix of two rounds as two distinct values.
    EXPECT_EQ(Sql("SELECT count(*), count(DISTINCT Value) FROM HashedLong"), std::to_string(Rows) + "|1;");
}

TEST_F(DataStoreTest, AKillNeverSplitsChangesMadeTogether) {
    KillWhenUnderWay(
        [&](auto underWay) {
            TestStore store(file);
            for (int64_t round = 1;; ++round) {
                // The pause gives the writer every chance to take the claim without its payment.
                store.Together([&] {
                    // The claim is minus the round and the wallet grows by 1 in each, so the two
                    // agree after every whole group: -57 and 57 after round 57.
                    store.SetLong("claim", -round);
                    std::this_thread::sleep_for(std::chrono::milliseconds(3));
                    store.AppendDouble("wallet", 1);
                });
                // Outside the group, so it may reach the file apart from it.
                store.SetLong("elsewhere", round);
                if (round == 40) underWay();
            }
        },
        std::chrono::milliseconds(250));

    const std::string claim = Sql("SELECT -Value FROM HashedLong WHERE PrefName = 'claim'");
    // Two missing rows would compare as equal below, so the claim has to be there first.
    EXPECT_NE(claim, "");
    EXPECT_EQ(Sql("SELECT CAST(Value AS INTEGER) FROM HashedDouble WHERE PrefName = 'wallet'"), claim);
}

TEST_F(DataStoreTest, ChangesMadeWhileTheDiskHasNoRoomWaitAndAreSavedOnceItHas) {
    constexpr int Rows = 2000;
    // A child of its own, because the size limit and the ignored signal hold for a whole process.
    const pid_t game = fork();
    if (game == 0) {
        TestStore store(file);
        store.SetLong("before", 1);
        store.Data().OnPause();
        // Files may grow no further: writes fail as on a full disk, without a signal.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered. The hard one stays, which lets the process raise it
        // again later.
        const rlim_t unlimited = limit.rlim_cur;
        // From here on, no file can be written beyond the size that the database has now.
        limit.rlim_cur = std::filesystem::file_size(file);
        setrlimit(RLIMIT_FSIZE, &limit);
        for (int row = 0; row < Rows; ++row) store.SetLong(std::to_string(row), row);
        // A group waits with the rest, and is no refill that would make what came before it moot.
        store.Together([&] {
            store.SetLong("0", 0);
            store.SetLong("group", 1);
        });
        // What waits keeps each record's last word.
        for (int time = 1; time <= Rows; ++time) store.SetLong("counter", time);
        // Record 7 comes and goes while nothing can be saved, so only 8 is expected at the end.
        store.Delete(store.AddBurglar(7));
        store.AddBurglar(8);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // Looked at while the limit still holds: only "before" may be in the file.
        const bool held = Sql("SELECT count(*) FROM HashedLong") == "1;";
        limit.rlim_cur = unlimited;
        setrlimit(RLIMIT_FSIZE, &limit);
        // Time for the writer to save by itself, without a pause or a further change to prompt it.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // Ends the child without running destructors, so the store is not closed and cannot save
        // anything at the last moment. The code 2 tells the parent that rows got through too
        // early.
        _exit(held ? 0 : 2);
    }
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the changes were not held back";
    // Rows 0 to 1999 add up to 2000 * 1999 / 2 = 1999000, so a lost or repeated row would show in
    // the count or the sum.
    EXPECT_EQ(Sql("SELECT count(*), sum(Value) FROM HashedLong WHERE PrefName NOT IN ('before', 'counter', 'group')"),
              fmt::format("{}|{};", Rows, Rows * (Rows - 1) / 2));
    EXPECT_EQ(Sql("SELECT Value FROM HashedLong WHERE PrefName IN ('before', 'counter', 'group') ORDER BY PrefName"),
              fmt::format("1;{};1;", Rows));
    EXPECT_EQ(Sql("SELECT Id FROM Burglar"), "8;");
}

TEST_F(DataStoreTest, APauseWaitsForTheBatchThatTheWriterHasTaken) {
    TestStore store(file);
    constexpr int Rows = 3000;
    for (int row = 0; row < Rows; ++row) store.AddBurglar();
    while (Sql("SELECT count(*) FROM Burglar") == "0;") std::this_thread::yield();
    // Reached as soon as the first rows are in the file, when later ones may be on their way;
    // after the pause all 3000 have to be there.
    store.Data().OnPause();
    EXPECT_EQ(Sql("SELECT count(*) FROM Burglar"), std::to_string(Rows) + ";");
}

TEST_F(DataStoreTest, ADamagedFileIsRefusedAndLeftAsItIs) {
    // A temporary, closed at the end of the statement, so the file is complete when it is read.
    TestStore(file).AddBurglar();
    const std::string sound = ReadWholeFile(file).value();
    std::string scrambled = sound;
    // Overwrites 4096 bytes from the middle on and leaves the length as it was, so only the
    // content can give the damage away.
    scrambled.replace(scrambled.size() / 2, 4096, 4096, '\x55');

    // One byte, 5000 bytes that are no database, a database cut short, and one with a damaged
    // middle.
    for (const std::string& bytes : {std::string("x"), std::string(5000, 'x'), sound.substr(0, 6000), scrambled}) {
        ReplaceFile(file, bytes);
        EXPECT_THROW(TestStore{file}, DatabaseError) << bytes.size();
        // Compared as a plain bool, so that a failure does not print the whole file.
        EXPECT_TRUE(ReadWholeFile(file) == bytes);
    }
}

TEST_F(DataStoreTest, AFileWithoutAllTheTablesIsRefusedAndLeftAsItIsUnlessItHasNone) {
    struct Case {
        std::string sql;
        std::string cause;
    };
    // A save made by the game, or another program's file that was never a save.
    for (const auto& [sql, cause] : std::vector<Case>{
             {"DROP TABLE Burglar", "it lacks the table Burglar,"},
             {"DROP TABLE Burglar; DROP TABLE HashedString", "it lacks the tables HashedString, Burglar,"},
             {"", "another program's database (its tables are foo)"}}) {
        // Each case builds its file anew, so that tables dropped in the one before do not count.
        std::filesystem::remove(file);
        if (sql.empty())
            Sql("CREATE TABLE foo (x); INSERT INTO foo VALUES (1)");
        else
            TestStore(file).AddBurglar();
        if (!sql.empty()) Sql(sql);
        const std::optional<std::string> before = ReadWholeFile(file);
        // The message names the tables in an order of its own, not in the order in which they were
        // dropped.
        EXPECT_THAT([&] { TestStore{file}; }, ThrowsMessage<DatabaseError>(HasSubstr(cause)));
        EXPECT_TRUE(ReadWholeFile(file) == before) << cause;
    }

    // A file without tables is a new game's.
    ReplaceFile(file, "");
    // An empty file has no tables at all, neither the game's nor another program's, so it is
    // filled and not refused.
    TestStore(file).AddBurglar(3);
    EXPECT_EQ(Sql("SELECT Id FROM Burglar"), "3;");
}

} // namespace
} // namespace Vorsa
