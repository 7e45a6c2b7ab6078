/*
 * Loads the properties files of one language folder into a single table and answers lookups from
 * it, collecting the faults of single files instead of giving up.
 */
#include "ui/localization/TextHelper.h"

#include "platform/Files.h"

#include <spdlog/spdlog.h>

#include <set>

namespace Vorsa {

void TextHelper::SetLocale(std::string_view localeKey) {
    if (localeKey == _currentLocaleKey) return;
    spdlog::info("[TextHelper] load: {}", localeKey);
    // Cleared now and set again only at the end: if listing the folder throws, a later call for
    // the same language does not take the early return.
    _currentLocaleKey.clear();
    _textTable.clear();
    _faults.clear();

    // The set sorts the paths, so when two files share a key, the order of the folder listing does
    // not decide which one is at fault.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(_contentFolder / Folder / localeKey)) {
        if (entry.path().extension() == ".properties") files.insert(entry.path());
    }
    for (const auto& file : files) {
        try {
            PropertiesUtils::Load(_textTable, ReadWholeFile(file).value_or(""));
        } catch (const std::runtime_error& error) {
            _faults.push_back(fmt::format("{}: {}", file.string(), error.what()));
            spdlog::error("[TextHelper] {}", _faults.back());
        }
    }
    _currentLocaleKey = localeKey;
}

std::string TextHelper::GetText(std::string_view key) const {
    const auto found = _textTable.find(key);
    return found == _textTable.end() ? std::string(key) : found->second;
}

} // namespace Vorsa
