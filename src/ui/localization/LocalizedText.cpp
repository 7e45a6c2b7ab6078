/*
 * Turns text keys into the string a Label shows and draws it again when the language changes. The
 * setters for keyed texts end in Show, which stores the entries and calls Redraw; Redraw composes
 * the string and notes the locale it was drawn in. OnEnabled compares that note with the current
 * locale, so a label that was switched off during a change catches up.
 */
#include "ui/localization/LocalizedText.h"

#include "core/Context.h"
#include "engine/render/Label.h"
#include "engine/scene/Find.h"
#include "ui/localization/LocaleHelper.h"

#include <algorithm>

namespace Vorsa {

namespace {

/// Before the context is switched on there is no language yet.
std::string CurrentLocaleKey() {
    return Context::Exists() ? Context::LocaleHelper().GetCurrentLocaleKey() : std::string();
}

} // namespace

void LocalizedText::SetText(std::string_view key) {
    if (!key.empty()) SetText(key, {});
}

void LocalizedText::SetText(std::string_view key, TextArguments arguments) {
    // A single entry with no delimiter and no pattern makes Compose return just that entry's text.
    Show({Entry(std::string(key), std::move(arguments))}, "", "");
}

void LocalizedText::SetMultiText(std::string delimiter, std::vector<Entry> entries) {
    Show(std::move(entries), std::move(delimiter), "");
}

void LocalizedText::SetFormattedMultiText(std::string pattern, std::vector<Entry> entries) {
    Show(std::move(entries), "", std::move(pattern));
}

void LocalizedText::SetParameter(std::string_view name, const TextArgument& value) {
    const std::string placeholder = "{" + std::string(name) + "}";
    // The old value is removed first, so a placeholder has one value at a time. The name "P0" is
    // stored as "{P0}", ready for the search in TextOf.
    std::erase_if(_parameters, [&](const auto& parameter) { return parameter.first == placeholder; });
    _parameters.emplace_back(placeholder, value.ToText());
    ReloadText();
}

void LocalizedText::SetExactText(std::string text) {
    _exactText = std::move(text);
    Redraw();
}

void LocalizedText::SetRawText(std::string text) {
    _exactText = std::move(text);
    // Going round Redraw leaves _textApplied as it was. If it is still false, ReloadText calls
    // SetText(_key), and Show then drops the raw text; with an empty _key the raw text stays.
    SetTextInView(*_exactText);
}

void LocalizedText::ReloadText() {
    if (_textApplied)
        Redraw();
    else
        SetText(_key);
}

void LocalizedText::ReloadAll() {
    for (LocalizedText* text : FindAll<LocalizedText>()) text->ReloadText();
}

void LocalizedText::SetColor(Color color) {
    if (Label* label = Get<Label>()) label->color = color;
}

void LocalizedText::OnEnabled() {
    if (_textApplied && _drawnLocaleKey != CurrentLocaleKey()) Redraw();
}

void LocalizedText::OnStart() {
    // A text that code has set before the start wins over _key, and a raw text counts too although
    // it does not set _textApplied.
    if (!_textApplied && !_exactText) SetText(_key);
}

void LocalizedText::SetTextInView(std::string_view text) {
    if (Label* label = Get<Label>()) label->SetText(text);
}

void LocalizedText::Show(std::vector<Entry> entries, std::string delimiter, std::string pattern) {
    _exactText.reset();
    _textKeyArgsPairList = std::move(entries);
    _delimiter = std::move(delimiter);
    _formattedBase = std::move(pattern);
    Redraw();
}

void LocalizedText::Redraw() {
    _textApplied = true;
    _drawnLocaleKey = CurrentLocaleKey();
    SetTextInView(_exactText ? *_exactText : Compose());
}

std::string LocalizedText::Compose() const {
    if (!_formattedBase.empty()) {
        TextArguments parts;
        for (const Entry& entry : _textKeyArgsPairList) parts.emplace_back(TextOf(entry));
        return FillTextPattern(_formattedBase, parts);
    }

    std::string joined;
    for (const Entry& entry : _textKeyArgsPairList) {
        // Addresses are compared, not contents, so only the first entry goes without a delimiter:
        // three texts a, b and c with "-" give "a-b-c".
        if (&entry != &_textKeyArgsPairList.front()) joined += _delimiter;
        joined += TextOf(entry);
    }
    return joined;
}

std::string LocalizedText::TextOf(const Entry& entry) const {
    std::string text = entry.key.empty() || !Context::Exists() ? entry.key : Context::LocaleHelper().GetText(entry.key);
    for (const auto& [placeholder, value] : _parameters) {
        // The search goes on behind the inserted value. A value that contains its own placeholder
        // is therefore not replaced again, which would never end.
        for (size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + value.size()))
            text.replace(at, placeholder.size(), value);
    }
    // Without arguments the text is not treated as a pattern, so its braces stay as they are.
    return entry.arguments.empty() ? text : FillTextPattern(text, entry.arguments);
}

} // namespace Vorsa
