#pragma once

#include "engine/scene/Component.h"

#include <limits>

namespace Vorsa {

class Image;

/// The part of the world that a picture covers.
Rect WorldArea(const Image& image);

/// One layer of the shaft's scenery: a column of equal tiles that wraps round as the camera descends, and follows it
/// by the share `_parallax`.
class FODBackController : public Component {
public:
    /// The heights between which the layer lies.
    void Setup(float top, float bottom = std::numeric_limits<float>::lowest());

private:
    void OnLateFrame() override;
    void SetY(float cameraY);

    Ref<Image> _topRenderer;
    /// From the top down.
    std::vector<Ref<Image>> _spriteRenderers;
    float _parallax = 0;

    float _spriteHeight = 0;
    /// The highest and the lowest middle of the column.
    float _top = 0;
    float _bottom = 0;

    BOOST_DESCRIBE_CLASS(FODBackController, (Component), (), (), (_topRenderer, _spriteRenderers, _parallax))
};

/// The street at the foot of the shaft.
class FODBottomView : public Component {
public:
    /// Hangs the picture's top edge at that height.
    void Setup(float bottom);

private:
    Ref<Image> _spriteRenderer;

    BOOST_DESCRIBE_CLASS(FODBottomView, (Component), (), (), (_spriteRenderer))
};

/// Drifts across the shaft, over and over.
class FODCloud : public Component {
    void OnStart() override;
};

} // namespace Vorsa
