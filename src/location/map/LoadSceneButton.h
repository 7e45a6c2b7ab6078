#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Vorsa {

/// Makes the `Button` on its node the way back to the map: its picture swells over the screen while the map loads.
class LoadSceneButton : public Component {
public:
    bool Interactable() const { return !_blocked && !_leaving; }
    void LoadMapScene();
    /// Blocks the button for a moment; for whoever starts something that leaving must not interrupt.
    Routine DelayForLoadButton();

    /// Raised when the player starts to leave.
    Event<> Clicked;

private:
    void OnStart() override;
    void OnDisabled() override { _blocked = false; }

    Ref<Node> _image;
    bool _blocked = false;
    bool _leaving = false;
    BOOST_DESCRIBE_CLASS(LoadSceneButton, (Component), (), (), (_image))
};

} // namespace Vorsa
