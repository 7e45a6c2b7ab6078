#pragma once

#include "ui/dialogs/ThreeButtonDialog.h"

namespace Vorsa {

class LocalizedImage;

/// Steps through the languages, showing each one's flag. A choice holds at once, whichever answer follows.
class SelectLanguageDialog : public ThreeButtonDialog {
    void OnStart() override;
    void Choose(const std::string& localeKey);

    Ref<Button> _nextLocaleButton;
    Ref<Button> _prevLocaleButton;
    Ref<LocalizedImage> _langImage;
    BOOST_DESCRIBE_CLASS(SelectLanguageDialog, (ThreeButtonDialog), (), (),
                         (_nextLocaleButton, _prevLocaleButton, _langImage))
};

} // namespace Vorsa
