/*
 * Shows a one-off text under a given node and destroys itself after a delay.
 */
#include "ui/dialogs/Toast.h"

#include "ui/localization/LocalizedText.h"

namespace Vorsa {

void Toast::Show(Node& parentTransform, const std::string& textKey, TextArguments objects) {
    if (objects.empty())
        _messageText->SetText(textKey);
    else
        _messageText->SetText(textKey, std::move(objects));
    Node& node = GetNode();
    // The parent is set first, since the local position is relative to it.
    node.SetParent(&parentTransform);
    node.SetScale(1);
    node.SetLocalPosition({0, 0});
    node.SetActive(true);
    Invoke(Delay, [this] { Hide(); });
}

void Toast::Hide() {
    GetNode().SetActive(false);
    GetNode().Destroy();
}

} // namespace Vorsa
