#pragma once

#include "engine/content/ContentLibrary.h"

#include <fstream>
#include <regex>

namespace Vorsa {

/// Finds the calls in the game's sources that `call` matches, and reports every `literal` in their arguments. The first
/// group of `call` is the arguments, and that of `literal` the text to report.
inline void ForEachLiteralInCalls(const std::regex& call, const std::regex& literal, auto report) {
    for (const std::filesystem::path& path :
         std::filesystem::recursive_directory_iterator(canonical(ContentFolder()).parent_path() / "src")) {
        if (path.extension() != ".cpp") continue;
        std::ifstream file(path);
        for (std::string statement; std::getline(file, statement, ';');) {
            std::smatch match;
            if (statement.find('"') == std::string::npos || !std::regex_search(statement, match, call)) continue;
            for (std::sregex_iterator found(match[1].first, match[1].second, literal), end; found != end; ++found)
                report(found->str(1), path.string());
        }
    }
}

} // namespace Vorsa
