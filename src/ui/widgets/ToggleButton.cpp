/*
 * A click and a call from outside both go through SetChecked, which stores the flag, lets the
 * derived class show it and then raises the event.
 */
#include "ui/widgets/ToggleButton.h"

#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Toggle.h"

#include <stdexcept>

namespace Vorsa {

void ToggleButton::OnStart() {
    GetNode().Require<Button>().Clicked.Add(this, [this] { SetChecked(!_isChecked); });
}

void ToggleButton::SetChecked(bool isChecked) {
    _isChecked = isChecked;
    UpdateState();
    OnCheckChanged(isChecked);
}

void SpriteSwapToggleButton::UpdateState() {
    GetNode().Require<Image>().picture = IsChecked() ? _checkedSprite : _uncheckedSprite;
}

void ToggleGroupButtonRichTextActivator::OnStart() {
    auto* toggle = GetNode().GetInParents<Toggle>();
    if (!toggle) throw std::runtime_error("no Toggle above this label");
    auto& text = GetNode().Require<Label>();
    // Sets the label from the toggle's present state, without waiting for its first change.
    text.SetEnabled(toggle->IsOn());
    toggle->Changed.Add(&text, [&text](bool on) { text.SetEnabled(on); });
}

} // namespace Vorsa
