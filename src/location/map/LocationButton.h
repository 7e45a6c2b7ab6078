#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

#include <string>

namespace Vorsa {

/// A marker on the map: a tap zooms in on it and loads its scene. Once one marker is pressed, all are dead.
class LocationButton : public Component, public PointerListener {
public:
    /// The first marker that leads to the scene, or null.
    static LocationButton* ForScene(std::string_view sceneName);

    const std::string& SceneName() const { return _sceneName; }
    /// Does what a tap does.
    void Press();
    /// Starts the journey, if the marker is interactable.
    void StartLoadLevel();

    bool Interactable = true;
    /// Raised after every press, whether or not a journey began.
    Event<> OnClick;

private:
    void OnPointerClick(const Pointer&) override { Press(); }
    Routine Travel();

    std::string _sceneName;
    Ref<Node> _dust;
    BOOST_DESCRIBE_CLASS(LocationButton, (Component), (), (), (_sceneName, _dust))
};

} // namespace Vorsa
