#pragma once

#include "ui/localization/PropertiesUtils.h"

#include <filesystem>

namespace Vorsa {

/// The text table of one language at a time: every properties file of that language's folder.
class TextHelper {
public:
    static constexpr char Folder[] = "Languages/";

    explicit TextHelper(std::filesystem::path contentFolder) : _contentFolder(std::move(contentFolder)) {}

    /// Loads a language unless it is the loaded one. A faulty file is logged with its name and read only up to its
    /// fault, so that one edited file leaves the other texts of the language as they are.
    void SetLocale(std::string_view localeKey);
    /// The faults of the files that the last `SetLocale` read.
    const std::vector<std::string>& Faults() const { return _faults; }

    /// The key itself when the table lacks it.
    std::string GetText(std::string_view key) const;
    const TextTable& Table() const { return _textTable; }

private:
    std::filesystem::path _contentFolder;
    std::string _currentLocaleKey;
    TextTable _textTable;
    std::vector<std::string> _faults;
};

} // namespace Vorsa
