#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace Vorsa {

class Image;

/// Shows a progress by shrinking a picture towards one of its edges, or through a slider if its node has one.
class ResizeProgressBar : public Component {
public:
    /// The edge that stays in place.
    enum class Direction { Left, Right, Top, Bot };
    BOOST_DESCRIBE_NESTED_ENUM(Direction, Left, Right, Top, Bot)

    /// From 0 to 1; never less than `_minProgress` is shown.
    void SetProgress(float progress);

    Image& BackImage() const { return *_backImage; }
    Image& ProgressImage() const { return *_progressImage; }

private:
    glm::vec2 FixedEdge() const;

    Ref<Image> _backImage;
    /// Laid out as the full bar, with its pivot in the middle.
    Ref<Image> _progressImage;
    Direction _direction = Direction::Left;
    float _minProgress = 0;
    std::optional<Placement> _full;
    BOOST_DESCRIBE_CLASS(ResizeProgressBar, (Component), (), (), (_backImage, _progressImage, _direction, _minProgress))
};

} // namespace Vorsa
