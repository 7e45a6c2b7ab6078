#pragma once

#include "engine/input/HitMask.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Vorsa {

/// Lets taps through wherever the picture stretched over its node is mostly transparent.
class OpaqueClickButton : public Component, public HitMask {
public:
    bool Catches(glm::vec2 point) const override;

private:
    float _alphaThreshold = 0.4f;
    /// Read when first needed, and again when the image shows another picture.
    mutable std::optional<Bitmap> _pixels;
    mutable Picture _pixelsOf;
    BOOST_DESCRIBE_CLASS(OpaqueClickButton, (Component), (), (), (_alphaThreshold))
};

} // namespace Vorsa
