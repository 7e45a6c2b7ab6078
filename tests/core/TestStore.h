/*
 * Defines small record classes and a store over a database file for tests that need saved data
 * without a game. Burglar inherits its key and most columns from Crook, while Hideout has an enum
 * as its key. The store opens its container with the same list of types that it is given itself.
 */
#pragma once

#include "core/data/DataStore.h"
#include "core/data/HashedData.h"
#include "core/data/RecordType.h"
#include "core/data/SqliteDataContainer.h"
#include "core/scenes/LocationType.h"

#include <array>

namespace Vorsa {

struct Crook : Record {
    static constexpr char PrimaryKey[] = "Id";
    static constexpr std::array Ignored{"Mood"};

    int Id = 0;
    // SnapshotTest expects these defaults in its texts, so changing one breaks it.
    std::string Name = "unnamed";
    double Loot = 0;
    int64_t Since = 0;
    bool Armed = false;
    float Mood = 0;
};
// Boost.Describe sees only the members named here; a new field must be added to the list.
BOOST_DESCRIBE_STRUCT(Crook, (Record), (Id, Name, Loot, Since, Armed, Mood))

struct Burglar : Crook {
    static constexpr char FullName[] = "Vorsa.Tests.Burglar";

    float Stealth = 1;
};
BOOST_DESCRIBE_STRUCT(Burglar, (Crook), (Stealth))

struct Hideout : Record {
    static constexpr char FullName[] = "Vorsa.Tests.Hideout";
    static constexpr char PrimaryKey[] = "Where";

    LocationType Where = LocationType::None;
};
BOOST_DESCRIBE_STRUCT(Hideout, (Record), (Where))

/// A store without a game around it, with a record type of every shape.
struct TestStore : DataStore {
    explicit TestStore(const std::filesystem::path& file) {
        const RecordTypes types{&RecordType::Of<HashedLong>(), &RecordType::Of<HashedString>(),
                                &RecordType::Of<HashedDouble>(), &RecordType::Of<Burglar>(),
                                &RecordType::Of<Hideout>()};
        Open(std::make_unique<SqliteDataContainer>(file, types), types);
    }

    std::shared_ptr<Burglar> AddBurglar(int id = 0) {
        auto burglar = std::make_shared<Burglar>();
        burglar->Id = id;
        Set(burglar);
        return burglar;
    }
};

} // namespace Vorsa
