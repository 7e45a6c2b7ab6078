/*
 * Steps from the current locale to a neighbouring one with two buttons and refreshes the flag and
 * the texts after each step.
 */
#include "ui/settings/SelectLanguageDialog.h"

#include "core/Context.h"
#include "engine/ui/Button.h"
#include "ui/localization/LocaleHelper.h"
#include "ui/localization/LocalizedImage.h"

namespace Vorsa {

void SelectLanguageDialog::OnStart() {
    ThreeButtonDialog::OnStart();
    RemoveHideArea();
    _nextLocaleButton->Clicked.Add(this, [this] { Choose(Context::LocaleHelper().GetNextLocaleKey()); });
    _prevLocaleButton->Clicked.Add(this, [this] { Choose(Context::LocaleHelper().GetPrevLocaleKey()); });
    _langImage->UpdateSprite();
}

void SelectLanguageDialog::Choose(const std::string& localeKey) {
    // The locale is set first, as the flag and the texts are refreshed to match it.
    Context::LocaleHelper().SetLocale(localeKey);
    _langImage->UpdateSprite();
    LocalizedText::ReloadAll();
}

} // namespace Vorsa
