#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Picture.h"

namespace Vorsa {

/// Draws nothing, but has its pictures decoded and packed as soon as the scene is drawn. For large pictures that come
/// into view in the middle of the action, where loading them would drop a frame.
class Prefetch : public Graphic {
public:
    std::optional<Rect> DrawnArea() const override { return std::nullopt; }
    void Draw(Painter& painter) override;

private:
    std::vector<Picture> pictures;

    BOOST_DESCRIBE_CLASS(Prefetch, (Graphic), (), (), (pictures))
};

} // namespace Vorsa
