#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace Vorsa {

/// The exchange's booth in a scene. It is grey, and only says that it is closed, if the lock `Bank` was closed when
/// the scene started.
class BankExchangeButton : public Component, public PointerListener {
    void OnStart() override;
    void OnPointerDown(const Pointer& pointer) override;

    bool _unlocked = false;
};

} // namespace Vorsa
