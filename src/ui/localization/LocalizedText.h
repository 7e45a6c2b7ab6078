#pragma once

#include "core/text/TextPattern.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Vorsa {

/// Fills its node's `Label` with texts by key, or with an exact text. A key without a text shows itself.
/// In content, `_key` names the text to start with, unless code has set one before.
class LocalizedText : public Component {
public:
    /// A key, and the arguments for its text's placeholders (see `FillPattern`).
    struct Entry {
        Entry(std::string textKey, TextArguments textArguments = {})
            : key(std::move(textKey)), arguments(std::move(textArguments)) {}
        Entry(const char* textKey) : key(textKey) {}

        std::string key;
        TextArguments arguments;
    };

    /// An empty key changes nothing.
    void SetText(std::string_view key);
    void SetText(std::string_view key, TextArguments arguments);
    /// Several texts joined by a delimiter, or filled into a pattern.
    void SetMultiText(std::string delimiter, std::vector<Entry> entries);
    void SetFormattedMultiText(std::string pattern, std::vector<Entry> entries);
    /// Gives a named parameter, written like "{P0}" in a text, its value from now on.
    void SetParameter(std::string_view name, const TextArgument& value);

    void SetExactText(std::string text);
    /// Like `SetExactText`, but if it is the only text ever set, `ReloadText` goes back to `_key`.
    void SetRawText(std::string text);

    /// Shows the text in the current language.
    void ReloadText();
    /// `ReloadText` on every active label; the others catch up when they are next switched on.
    static void ReloadAll();

    void SetColor(Color color);

protected:
    void OnEnabled() override;
    void OnStart() override;
    virtual void SetTextInView(std::string_view text);

private:
    void Show(std::vector<Entry> entries, std::string delimiter, std::string pattern);
    void Redraw();
    std::string Compose() const;
    std::string TextOf(const Entry& entry) const;

    std::string _key;
    std::vector<Entry> _textKeyArgsPairList;
    std::string _delimiter;
    std::string _formattedBase;
    std::vector<std::pair<std::string, std::string>> _parameters;
    /// While there is one, it is shown instead of the entries.
    std::optional<std::string> _exactText;
    bool _textApplied = false;
    std::string _drawnLocaleKey;

    BOOST_DESCRIBE_CLASS(LocalizedText, (Component), (), (), (_key))
};

} // namespace Vorsa
