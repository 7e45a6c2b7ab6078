#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string_view>

namespace Vorsa {

class Button;
class LocalizedText;

/// A character who steps in with one text and one button. It lies beneath dialogs and is off until it has something to
/// say. The cross, or a tap beside the card, puts it away without its action until it is given the next.
class SpeakerPanel : public Component {
protected:
    void OnCreated() override;
    /// Sets the text, and what the button does after it has switched the panel off. Leaves the panel as it is, on or
    /// off.
    void Prepare(std::string_view textKey, std::function<void()> action = {});
    void Say(std::string_view textKey, std::function<void()> action = {});

private:
    Ref<LocalizedText> _text;
    Ref<Button> _actionButton;
    Ref<Button> _closeButton;
    /// Covers the screen beneath the card.
    Ref<Button> _besideButton;
    std::function<void()> _action;
    BOOST_DESCRIBE_CLASS(SpeakerPanel, (Component), (), (), (_text, _actionButton, _closeButton, _besideButton))
};

} // namespace Vorsa
