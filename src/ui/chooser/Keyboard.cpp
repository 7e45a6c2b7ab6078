/*
 * Turns taps into calls on the Callback, and slides the pad between the position it was created at
 * and the hidden one.
 */
#include "ui/chooser/Keyboard.h"

#include "engine/ui/Button.h"
#include "ui/motion/MovingSceneObject.h"

#include <cmath>

namespace Vorsa {

namespace {

/// 40 world units a second, in the screen's pixels.
constexpr float SlideSpeed = 4000;

} // namespace

void Keyboard::OnStart() {
    for (int digit = 0; const Ref<Button>& button : _numberButtons) {
        // The digit is captured by value, as the loop moves it on.
        button->Clicked.Add(this, [this, digit] {
            if (Callback) Callback->OnNumberInput(digit);
        });
        ++digit;
    }
    _delButton->Clicked.Add(this, [this] {
        if (Callback) Callback->OnDeleteNumber();
    });
    _hideButton->Clicked.Add(this, &Keyboard::Hide);
}

void Keyboard::Slide(bool visible, bool animated) {
    // _visible starts out true, so Show does nothing until the pad has been hidden.
    if (std::exchange(_visible, visible) == visible) return;
    const glm::vec2 from = GetNode().Position();
    const glm::vec2 to = visible ? _visiblePosition : _hiddenPosition;
    auto& mover = GetNode().Require<MovingSceneObject>();
    // The horizontal distance still to go sets the time: 2000 pixels take 0.5 seconds.
    mover.SetDuration(animated ? std::abs(to.x - from.x) / SlideSpeed : 0);
    mover.Move(from, to);
    if (Callback) Callback->OnVisibilityChanged(visible);
}

} // namespace Vorsa
