#pragma once

#include "ui/chooser/ChooseCountView.h"
#include "ui/chooser/Keyboard.h"

namespace Vorsa {

/// A count chooser whose number can also be typed; a caret blinks behind it while the keyboard is out.
class KeyboardChooseCountView : public ChooseCountView, public Keyboard::ICallback {
public:
    void SetKeyboard(Keyboard& keyboard);

    void OnNumberInput(int number) override;
    void OnDeleteNumber() override { SetCount(Count() / 10); }
    void OnVisibilityChanged(bool visible) override;

private:
    void OnCreated() override { _caretObject->SetActive(false); }
    void OnStart() override;
    void OnDestroyed() override;
    void UpdateView() override;
    Routine Blink();

    Ref<Node> _caretObject;
    Ref<Keyboard> _keyboard;
    /// Optional; it brings the keyboard out.
    Ref<Button> _keyboardButton;
    RoutineHandle _blink;
    BOOST_DESCRIBE_CLASS(KeyboardChooseCountView, (ChooseCountView), (), (), (_caretObject, _keyboard, _keyboardButton))
};

} // namespace Vorsa
