#pragma once

#include "engine/scene/Event.h"

namespace Vorsa {

class Button;

/// Tells of a click on any button, before the button's own listeners hear it. Reached as `PerRun<ButtonClicks>()`.
struct ButtonClicks {
    Event<const Button&> Clicked;
    /// The button was not interactable.
    Event<const Button&> Refused;
};

} // namespace Vorsa
