#pragma once

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"
#include "engine/scene/PerRun.h"

namespace Vorsa {

/// A base for the root of a scene that keeps the screen awake and answers the back key.
class CommonScene : public Component {
public:
    static void Quit() { PerRun<Screen>().quitRequested = true; }

protected:
    virtual void OnBackKey() = 0;

    void OnCreated() override { PerRun<Screen>().keepAwake = true; }

    void OnFrame() override {
        if (PerRun<Input>().WasBackPressed()) OnBackKey();
    }
};

} // namespace Vorsa
