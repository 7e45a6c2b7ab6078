#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Vorsa {

/// Reports clicks on whatever catches the pointer for its node, usually a `TapArea`.
class Physics2DClickDetector : public Component, public PointerListener {
public:
    Event<> OnClick;

private:
    void OnPointerClick(const Pointer& /*pointer*/) override { OnClick(); }
};

} // namespace Vorsa
