#pragma once

#include "engine/content/ContentLibrary.h"
#include "engine/content/Value.h"

#include <string>
#include <vector>

namespace Vorsa {

/// The keys of the game's languages, in the order of `LocaleHelper` in `Templates/Context`, read from the file itself
/// so that a language added there is checked without a change to the tests. Callable before any game has started.
inline std::vector<std::string> Languages() {
    const auto context = ContentLibrary::ParseFile("Templates/Context");
    std::vector<std::string> keys;
    for (const Value& item : (*context)["LocaleHelper"]["_localeItems"].AsList())
        keys.push_back(item["localeKey"].AsText());
    return keys;
}

/// The looks of a plain City floor by skin number, as `_floorSkins` of `Templates/City/Floor` lists them: the names of
/// their files, place 0 being `none`.
inline std::vector<std::string> CityLooks() {
    const auto floor = ContentLibrary::ParseFile("Templates/City/Floor");
    std::vector<std::string> names;
    for (const Value& look : (*floor)["FloorView"]["_floorSkins"].AsList()) names.push_back(look.text);
    return names;
}

} // namespace Vorsa
