/*
 * Picks the current language from _localeItems and answers text lookups through a TextHelper that
 * holds its table. Start-up and SetLocale both go through Apply, which sets the current index and
 * then loads the matching texts. OnLoaded rejects an empty list, because the fallback to index 0
 * and the wrap-around arithmetic need at least one item.
 */
#include "ui/localization/LocaleHelper.h"

#include "engine/content/ContentLibrary.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "ui/localization/TextHelper.h"

#include <algorithm>

namespace Vorsa {

LocaleHelper::LocaleHelper() : _textHelper(std::make_unique<TextHelper>(ContentFolder())) {}

LocaleHelper::~LocaleHelper() = default;

void LocaleHelper::OnLoaded() {
    if (_localeItems.empty()) throw std::invalid_argument("_localeItems needs at least one language");
}

void LocaleHelper::OnCreated() { Apply(Platform::Current().Preferences().GetString(PrefName)); }

void LocaleHelper::SetLocale(std::string_view localeKey) {
    // The key is stored as given, before it is matched, so a key that no item has is saved too and
    // takes the same fallback at the next start.
    Platform::Current().Preferences().SetString(PrefName, localeKey);
    Apply(localeKey);
}

void LocaleHelper::Apply(std::string_view localeKey) {
    auto item = std::ranges::find(_localeItems, localeKey, &LocaleItem::localeKey);
    if (item == _localeItems.end()) {
        const std::string systemLanguage = Platform::Current().Desktop().SystemLanguage();
        item = std::ranges::find_if(_localeItems, [&](const LocaleItem& each) {
            return std::ranges::count(each.localeLanguages, systemLanguage) > 0;
        });
    }
    _current = item == _localeItems.end() ? 0 : static_cast<size_t>(item - _localeItems.begin());
    _textHelper->SetLocale(GetCurrentLocaleKey());
}

const std::string& LocaleHelper::GetNextLocaleKey() const {
    return _localeItems[(_current + 1) % _localeItems.size()].localeKey;
}

const std::string& LocaleHelper::GetPrevLocaleKey() const {
    // The size is added before 1 is taken away because size_t cannot go below zero: with 3 items,
    // index 0 gives (0 + 3 - 1) % 3 = 2.
    return _localeItems[(_current + _localeItems.size() - 1) % _localeItems.size()].localeKey;
}

std::string LocaleHelper::GetText(std::string_view key) const { return _textHelper->GetText(key); }

std::vector<std::string> LocaleHelper::GetText(std::span<const std::string> keys) const {
    std::vector<std::string> texts;
    for (const std::string& key : keys) texts.push_back(GetText(key));
    return texts;
}

std::string LocaleHelper::GetText(std::string_view key, const TextArguments& arguments) const {
    return FillTextPattern(GetText(key), arguments);
}

} // namespace Vorsa
