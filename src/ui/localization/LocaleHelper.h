#pragma once

#include "core/text/TextPattern.h"
#include "engine/scene/Component.h"

#include <span>

namespace Vorsa {

class TextHelper;

/// One language of the game.
struct LocaleItem {
    /// The name of its folder under "Languages/".
    std::string localeKey;
    /// The system languages, as two-letter codes, that start the game in it.
    std::vector<std::string> localeLanguages;
};
BOOST_DESCRIBE_STRUCT(LocaleItem, (), (localeKey, localeLanguages))

/// Answers texts in the current language: the saved choice, else the system's language, else the first of the list.
class LocaleHelper : public Component {
public:
    static constexpr char PrefName[] = "LocaleHelper_key";

    LocaleHelper();
    ~LocaleHelper() override;

    /// Saves the choice and loads its texts. Labels keep theirs until `LocalizedText::ReloadText`.
    void SetLocale(std::string_view localeKey);
    const std::string& GetCurrentLocaleKey() const { return _localeItems.at(_current).localeKey; }
    /// Both wrap around.
    const std::string& GetNextLocaleKey() const;
    const std::string& GetPrevLocaleKey() const;

    /// The key itself when there is no such text.
    std::string GetText(std::string_view key) const;
    std::vector<std::string> GetText(std::span<const std::string> keys) const;
    /// The text with its placeholders filled; see `FillPattern`.
    std::string GetText(std::string_view key, const TextArguments& arguments) const;

private:
    void OnLoaded() override;
    void OnCreated() override;

    void Apply(std::string_view localeKey);

    std::vector<LocaleItem> _localeItems;
    size_t _current = 0;
    std::unique_ptr<TextHelper> _textHelper;

    BOOST_DESCRIBE_CLASS(LocaleHelper, (Component), (), (), (_localeItems))
};

} // namespace Vorsa
