#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

class Figure;
class Image;

/// The rooftop: the robber runs to the edge and throws the bag. Its pictures tell where the scenery layers begin.
class FODStartView : public Component {
public:
    /// How long the throw lasts for a bag that falls at that speed.
    static float ThrowSeconds(float bagSpeed);

    void StartGame(float bagSpeed);

    float GetSkyTop() const;
    float GetSkyBottom() const;
    float GetBackgroundBottom() const;
    float GetForegroundBottom() const;

    Event<> OnDropAnimStarted;
    Event<> OnDropAnimCompleted;

private:
    void Throw(float seconds);

    Ref<Image> _skyTop;
    Ref<Image> _backgroundTop;
    Ref<Image> _foregroundTop;
    Ref<Figure> _robberAnim;

    BOOST_DESCRIBE_CLASS(FODStartView, (Component), (), (), (_skyTop, _backgroundTop, _foregroundTop, _robberAnim))
};

} // namespace Vorsa
