#pragma once

#include "ui/localization/PropertiesUtils.h"

#include <filesystem>

namespace Vorsa {

/// The text table of one language at a time: every properties file of that language's folder.
class TextHelper {
public:
    static constexpr char Folder[] = "Languages/";

    explicit TextHelper(std::filesystem::path contentFolder) : _contentFolder(std::move(contentFolder)) {}

    /// Loads a language unless it is the loaded one. A faulty file throws `std::runtime_error` with its name; what was
    /// read before it stays, and the language does not count as loaded.
    void SetLocale(std::string_view localeKey);

    /// The key itself when the table lacks it.
    std::string GetText(std::string_view key) const;
    const TextTable& Table() const { return _textTable; }

private:
    std::filesystem::path _contentFolder;
    std::string _currentLocaleKey;
    TextTable _textTable;
};

} // namespace Vorsa
