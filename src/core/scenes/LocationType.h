#pragma once

#include <boost/describe/enum.hpp>

namespace Vorsa {

/// A place that a scene can show. Saves hold both the numbers and the names.
enum class LocationType {
    None,
    City,
    Village,
    Bank,
    Desert,
    Dump,
    Loading,
    Minigame_fly_or_die,
    Map,
    Minigame_runner,
    Minigame_wanted,
};
BOOST_DESCRIBE_ENUM(LocationType, None, City, Village, Bank, Desert, Dump, Loading, Minigame_fly_or_die, Map,
                    Minigame_runner, Minigame_wanted)

} // namespace Vorsa
