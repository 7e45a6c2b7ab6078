/*
 * Writes records into the text of a saved game and reads them back, comparing exact text one way
 * and field values the other. The text is a JSON object with one entry per table, and each entry
 * is itself a text holding a JSON list of rows. Reading tolerates unknown entries and missing
 * columns but throws on missing tables or values of the wrong kind.
 */
#include "core/cloud/Snapshot.h"

#include "core/TestStore.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <cfloat>
#include <cmath>

namespace Vorsa {
namespace {

const RecordTypes& Types() {
    static const RecordTypes types{&RecordType::Of<Burglar>(), &RecordType::Of<Hideout>()};
    return types;
}

// Expects the Burglar table first. at and the cast to a reference throw on a missing row or
// another class, so a bad result fails the test instead of reading stray memory.
const Burglar& FirstBurglar(const SavedData& data) { return dynamic_cast<const Burglar&>(*data.at(0).records.at(0)); }

TEST(Snapshot, WritesRowsAsTextsAndReadsThemBackExactly) {
    const auto burglar = std::make_shared<Burglar>();
    burglar->Id = 2;
    // JSON has no infinity, so the largest finite double is written in its place and read back.
    burglar->Loot = INFINITY;
    // Doubles of this size lie 128 apart, so the final 1 survives only if the value stays an
    // integer all the way.
    burglar->Since = 639'032'112'000'000'001;
    burglar->Mood = 0.5f;

    const std::string text = Snapshot::Write({{Types()[0], {burglar}}, {Types()[1], {}}}, 639'032'112'000'000'003);
    EXPECT_EQ(text, R"({"Vorsa.Tests.Burglar":"[{\"Stealth\":1.0,\"Id\":2,\"Name\":\"unnamed\",)"
                    R"(\"Loot\":1.7976931348623157e+308,\"Since\":639032112000000001,\"Armed\":false,\"Mood\":0.5}]",)"
                    R"("Vorsa.Tests.Hideout":"[]","SavingHelper_save_time":"639032112000000003"})");

    const SavedData read = Snapshot::Read(text, Types());
    EXPECT_EQ(FirstBurglar(read).Since, burglar->Since);
    EXPECT_EQ(FirstBurglar(read).Loot, DBL_MAX);

    // Brackets within texts do not count towards the nesting.
    burglar->Name = "\\\"" + std::string(40, '[') + "\"{";
    const SavedData named = Snapshot::Read(Snapshot::Write({{Types()[0], {burglar}}, {Types()[1], {}}}, 0), Types());
    // The quotes in the name are escaped once for the row and again for the table's text; both
    // layers must come off to get the same name.
    EXPECT_EQ(FirstBurglar(named).Name, burglar->Name);
}

TEST(Snapshot, AcceptsAnyCaseAndMissingOrUnknownPieces) {
    const SavedData read = Snapshot::Read(
        R"({"Other":"?","vorsa.tests.burglar":"[{\"Id\":3,\"Hat\":1}]","Vorsa.Tests.Hideout":"[]"})", Types());
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(FirstBurglar(read).Id, 3);
    // The row has no Stealth, so the field keeps its default of 1.
    EXPECT_EQ(FirstBurglar(read).Stealth, 1);
}

TEST(Snapshot, RefusesWhatIsNoSavedGame) {
    // The long run of brackets must be refused without exhausting the stack. The Burglar row with
    // Id 3 was accepted above; here the Hideout table is absent.
    for (const std::string& text : {std::string("{}"), std::string("[]"), std::string("{\"Vorsa.Te"),
                                    std::string(R"({"SavingHelper_save_time":"1"})"), std::string(200'000, '['),
                                    std::string(R"({"Vorsa.Tests.Hideout":"[]","Vorsa.Tests.Burglar":"[]"})"),
                                    std::string(R"({"Vorsa.Tests.Burglar":"[{\"Id\":3}]"})"),
                                    std::string(R"({"Vorsa.Tests.Hideout":"[{\"Where\":1}]"})")})
        EXPECT_THROW(Snapshot::Read(text, Types()), Snapshot::Error) << text.substr(0, 40);

    // The Hideout table is present, so the fault lies in the rows. 4294967296 is 2 to the power
    // 32, too large for an int Id, and 9223372036854775808 is one more than int64_t holds.
    for (const std::string rows : {R"([])", R"("{}")", R"("[1]")", R"("[{")", R"("[{\"Id\":\"3\"}]")",
                                   R"("[{\"Id\":4294967296}]")", R"("[{\"Since\":9223372036854775808}]")",
                                   R"("[{\"Since\":1.5}]")", R"("[{\"Armed\":1}]")", R"("[{\"Loot\":null}]")"})
        EXPECT_THROW(Snapshot::Read(R"({"Vorsa.Tests.Hideout":"[]","Vorsa.Tests.Burglar":)" + rows + "}", Types()),
                     Snapshot::Error)
            << rows;
}

TEST(Snapshot, AGameThatARefillLeftWithEmptyTablesStillWritesEveryOne) {
    const TempFolder folder;
    TestStore store(folder.Path() / "test.db");
    store.AddBurglar();
    store.ClearAndRefill([&] { store.SetLong("rebirths", 1); });

    // Read refuses a text that lacks a table, so tables without rows must be written as empty
    // lists too.
    const SavedData read = Snapshot::Read(Snapshot::Write(store.GetData(), 0), store.Types());
    EXPECT_EQ(read.size(), store.Types().size());
}

} // namespace
} // namespace Vorsa
