#pragma once

#include "ui/dialogs/Dialog.h"

namespace Vorsa {

class Label;
class LocalizedText;

/// Sets the cloud copy beside the local game, and keeps the one that the player picks.
class ResolveSavesDialog : public Dialog {
public:
    void Setup(double serverMoney, int64_t serverDiamonds, int64_t serverTime);

private:
    void OnCreated() override;

    Ref<Label> _serverMoneyText;
    Ref<Label> _serverDiamondsText;
    Ref<LocalizedText> _serverTimeText;
    Ref<Button> _serverButton;
    Ref<Label> _localMoneyText;
    Ref<Label> _localDiamondsText;
    Ref<LocalizedText> _localTimeText;
    Ref<Button> _localButton;
    BOOST_DESCRIBE_CLASS(ResolveSavesDialog, (Dialog), (), (),
                         (_serverMoneyText, _serverDiamondsText, _serverTimeText, _serverButton, _localMoneyText,
                          _localDiamondsText, _localTimeText, _localButton))
};

} // namespace Vorsa
