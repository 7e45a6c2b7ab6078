#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Picture.h"

#include <array>
#include <vector>

namespace Vorsa {

struct Vertex;

/// A ribbon along the way its node has come in the last `time` seconds. Lengths are picture pixels.
class Trail : public Graphic {
public:
    /// Forgets the way so far; call it after making the node jump.
    void Clear() { _points.clear(); }
    size_t PointCount() const { return _points.size(); }

    std::optional<Rect> DrawnArea() const override { return std::nullopt; }
    void Draw(Painter& painter) override;

    /// Stretched along the ribbon, with its right side at the node.
    Picture picture;
    float time = 0.5f;
    float width = 12;
    /// How far the node must move before the ribbon gets another joint.
    float step = 8;
    /// While false the ribbon does not grow; when it is set again, a new stretch begins.
    bool emitting = true;

    /// Factors, spread evenly from the node to the ribbon's end.
    std::vector<float> widthOverLife;
    std::vector<float> alphaOverLife{1, 0};
    std::vector<Color> colorOverLife;

private:
    struct Point {
        glm::vec2 position{0};
        float age = 0;
        /// Whether the ribbon runs to here from the point before.
        bool joined = false;
    };

    void OnLoaded() override;
    void OnDisabled() override { Clear(); }
    void OnLayout() override;

    void FollowNode();
    float PixelLength() const;
    std::array<Vertex, 2> EdgesAt(size_t index, float pixel) const;

    /// Oldest first; while emitting, the last one rides on the node.
    std::vector<Point> _points;
    bool _wasEmitting = false;

    BOOST_DESCRIBE_CLASS(Trail, (Graphic),
                         (picture, time, width, step, emitting, widthOverLife, alphaOverLife, colorOverLife), (), ())
};

} // namespace Vorsa
