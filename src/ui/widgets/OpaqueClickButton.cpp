/*
 * Maps the point to a pixel of the picture and compares its alpha with the threshold.
 */
#include "ui/widgets/OpaqueClickButton.h"

#include "engine/render/Image.h"

#include <algorithm>

namespace Vorsa {

bool OpaqueClickButton::Catches(glm::vec2 point) const {
    const auto& image = GetNode().Require<Image>();
    const Rect area = image.Area();
    if (!image.picture || area.IsEmpty() || !area.Contains(point)) return false;
    if (std::exchange(_pixelsOf, image.picture) != image.picture)
        _pixels = Bitmap::LoadPicture(image.picture.Info().name);

    const glm::vec2 share = (point - area.min) / area.Size();
    const auto pixel = [](float part, int count) {
        // The far edge has a part of 1, which would give an index of count; with 64 pixels it is
        // held at 63.
        return std::min(static_cast<int>(part * static_cast<float>(count)), count - 1);
    };
    const uint8_t alpha = _pixels->At(pixel(share.x, _pixels->width), pixel(1 - share.y, _pixels->height)).a;
    // A threshold of 0.4 lets an alpha of 102 catch the tap, but not 101.
    return static_cast<float>(alpha) >= _alphaThreshold * 255;
}

} // namespace Vorsa
