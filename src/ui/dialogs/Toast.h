#pragma once

#include "core/text/TextPattern.h"
#include "engine/scene/Component.h"

namespace Vorsa {

class LocalizedText;

/// A short message that removes itself. It is no dialog: it is not counted and blocks nothing.
class Toast : public Component {
public:
    static constexpr float Delay = 2;

    void Show(Node& parentTransform, const std::string& textKey, TextArguments objects = {});
    void Hide();

private:
    Ref<LocalizedText> _messageText;
    BOOST_DESCRIBE_CLASS(Toast, (Component), (), (), (_messageText))
};

} // namespace Vorsa
