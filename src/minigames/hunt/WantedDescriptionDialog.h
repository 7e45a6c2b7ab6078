#pragma once

#include "engine/content/Config.h"
#include "ui/dialogs/Dialog.h"

namespace Vorsa {

class Image;
class LocalizedText;
class WantedPersonsViewSetup;
class WantedRewardView;
struct WantedPerson;

/// The card of one wanted person: what the hunt pays, what it costs, and the button that confirms it.
class WantedDescriptionDialog : public Dialog {
public:
    void Setup(const WantedPerson& person, std::function<void()> onConfirm);

private:
    void OnStart() override;

    Config<WantedPersonsViewSetup> _viewSetup;
    Ref<Image> _faceImage;
    Ref<LocalizedText> _nameText;
    Ref<WantedRewardView> _rewardView;
    Ref<LocalizedText> _price;
    Ref<Button> _confirmButton;

    std::function<void()> _onConfirm;
    BOOST_DESCRIBE_CLASS(WantedDescriptionDialog, (Dialog), (), (),
                         (_viewSetup, _faceImage, _nameText, _rewardView, _price, _confirmButton))
};

} // namespace Vorsa
