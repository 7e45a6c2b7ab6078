/*
 * Lets digits typed on a Keyboard edit the count, and runs the caret. The keyboard has a single
 * Callback, so this view claims it on start or in SetKeyboard and gives it up when destroyed.
 */
#include "ui/chooser/KeyboardChooseCountView.h"

#include "core/util/ViewUtils.h"
#include "engine/math/Saturate.h"
#include "engine/render/Label.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "ui/localization/LocalizedText.h"

#include <algorithm>

namespace Vorsa {

void KeyboardChooseCountView::OnStart() {
    ChooseCountView::OnStart();
    if (_keyboardButton)
        _keyboardButton->Clicked.Add(this, [this] {
            if (_keyboard) _keyboard->Show();
        });
    if (!_keyboard) return;
    _keyboard->Callback = this;
    _keyboard->HideImmediately();
}

void KeyboardChooseCountView::OnDestroyed() {
    // Cleared only if it is still this view's, since another view may have claimed the keyboard
    // meanwhile.
    if (_keyboard && _keyboard->Callback == this) _keyboard->Callback = nullptr;
}

void KeyboardChooseCountView::SetKeyboard(Keyboard& keyboard) {
    OnDestroyed();
    _keyboard = &keyboard;
    keyboard.Callback = this;
    // Setting the callback reports nothing, so the caret is brought in line by hand.
    OnVisibilityChanged(keyboard.Visible());
}

void KeyboardChooseCountView::OnNumberInput(int number) {
    // Typing 5 after 12 gives 125, which SetCount then holds within the bounds.
    SetCount(SaturatingAdd(SaturatingMultiply(Count(), 10), number));
}

void KeyboardChooseCountView::OnVisibilityChanged(bool visible) {
    _blink.Stop();
    // The routine may have been stopped with the caret showing.
    _caretObject->SetActive(false);
    if (visible) _blink = StartRoutine(Blink());
}

void KeyboardChooseCountView::UpdateView() {
    ChooseCountView::UpdateView();
    const Node& text = _countText->GetNode();
    const float width = std::min(ViewUtils::GetOneLineTextWidth(text.Require<Label>()), text.Size().x);
    // Half the scaled text width from the origin: a width of 120 at scale 1.5 puts the caret at
    // 90.
    _caretObject->SetLocalPosition({width * 0.5f * text.Scale().x, _caretObject->LocalPosition().y});
}

Routine KeyboardChooseCountView::Blink() {
    for (bool on = true;; on = !on) {
        _caretObject->SetActive(on);
        co_await Seconds(on ? 0.3f : 0.2f);
    }
}

} // namespace Vorsa
