#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

// The game is laid out for 720 by 1280; a taller screen shows more height, never less width.
namespace Vorsa {

/// Makes the camera on its node show a fixed width of the world.
class CamResizer : public Component {
public:
    float BaseWidth() const { return _baseWidth; }
    void SetupCamera();

private:
    void OnCreated() override { SetupCamera(); }

    float _baseWidth = 7.2f;
    BOOST_DESCRIBE_CLASS(CamResizer, (Component), (), (), (_baseWidth))
};

/// Fits the camera of the map.
class MapCamResizer : public Component {
    void OnCreated() override;
};

/// Makes the canvas on its node as high as the screen.
class CanvasResizer : public Component {
public:
    bool Resized() const { return _resized; }
    void SetupCanvas();

    Event<> Risezed;

private:
    void OnCreated() override { SetupCanvas(); }

    bool _resized = false;
};

/// Moves a top bar clear of a notch.
class SafeAreaTopResizer : public Component {
    void OnCreated() override;
};

namespace SafeAreaTool {

/// The height, in pixels, of the band at the screen's top that lies outside the safe area.
float Padding();

} // namespace SafeAreaTool

} // namespace Vorsa
