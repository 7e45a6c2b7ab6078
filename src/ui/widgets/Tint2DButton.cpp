/*
 * Pointer events and new colours go through SetPressed, which writes the graphic's colour from the
 * pressed flag and the two stored colours.
 */
#include "ui/widgets/Tint2DButton.h"

#include "engine/render/Graphic.h"

namespace Vorsa {

Color Tint2DButton::NormalColor() const {
    const auto* graphic = Get<Graphic>();
    return _normalColor.value_or(graphic ? graphic->color : Color());
}

void Tint2DButton::SetNormalColor(Color color) {
    _normalColor = color;
    SetPressed(_pressed);
}

void Tint2DButton::SetPressedColor(Color color) {
    _pressedColor = color;
    SetPressed(_pressed);
}

void Tint2DButton::OnPointerDown(const Pointer& pointer) {
    Button::OnPointerDown(pointer);
    SetPressed(interactable);
}

void Tint2DButton::OnPointerUp(const Pointer& pointer) {
    Button::OnPointerUp(pointer);
    SetPressed(false);
}

void Tint2DButton::OnDisabled() {
    Button::OnDisabled();
    if (_pressed) SetPressed(false);
}

void Tint2DButton::SetPressed(bool pressed) {
    // Must come before the graphic is recoloured: the first call keeps the graphic's own colour,
    // and later calls keep what is stored, so a release can bring it back.
    _normalColor = NormalColor();
    _pressed = pressed;
    if (auto* graphic = Get<Graphic>()) graphic->color = pressed ? _pressedColor : *_normalColor;
}

} // namespace Vorsa
