/*
 * Keeps a list of aging points behind a node and draws a quad between each joined pair. Every
 * layout step ages the points, drops expired ones and, while emitting, moves the last point to the
 * node; drawing only reads the list. Points are stored as `Position()` gives them, so the ribbon
 * stays put while the node moves on.
 */
#include "engine/render/Trail.h"

#include "engine/render/Gradient.h"
#include "engine/render/Painter.h"
#include "engine/scene/Time.h"

#include <glm/geometric.hpp>

#include <stdexcept>

namespace Vorsa {

void Trail::OnLoaded() {
    if (!picture || time <= 0) throw std::invalid_argument("a trail needs a picture and a time above 0");
}

// The last step of the frame, so that the ribbon reaches the node wherever an earlier step put it.
void Trail::OnLayout() {
    for (Point& point : _points) point.age += Time::Delta();
    // One expired point stays as long as its neighbour lives, so that the end fades instead of jumping.
    size_t expired = 0;
    while (expired < _points.size() && _points[std::min(expired + 1, _points.size() - 1)].age >= time) ++expired;
    _points.erase(_points.begin(), _points.begin() + static_cast<std::ptrdiff_t>(expired));

    if (emitting) FollowNode();
    _wasEmitting = emitting;
}

void Trail::FollowNode() {
    const glm::vec2 position = GetNode().Position();
    // A new stretch needs an unjoined start and a second point to ride on the node.
    if (!_wasEmitting || _points.size() < 2) {
        _points.push_back({position, 0, false});
        _points.push_back({position, 0, true});
        return;
    }
    const glm::vec2 lastJoint = _points[_points.size() - 2].position;
    // This measures to the rider's place of the last frame; once far enough, it stays behind as a
    // joint and keeps its age.
    if (glm::distance(lastJoint, _points.back().position) >= step * PixelLength()) _points.emplace_back();
    _points.back() = {position, 0, true};
}

float Trail::PixelLength() const {
    // The root of the determinant is the mean scale: 2 by 8 gives 4. A mirrored node has a
    // negative one, hence `abs`.
    return GetNode().PixelSize() * std::sqrt(std::abs(GetNode().Transform().Determinant()));
}

void Trail::Draw(Painter& painter) {
    painter.LeaveNodeSpace();
    const float pixel = PixelLength();
    for (size_t i = 1; i < _points.size(); ++i) {
        if (!_points[i].joined) continue;
        const auto older = EdgesAt(i - 1, pixel);
        const auto newer = EdgesAt(i, pixel);
        painter.DrawPolygon(picture, std::array{older[0], newer[0], newer[1], older[1]});
    }
}

std::array<Vertex, 2> Trail::EdgesAt(size_t index, float pixel) const {
    const Point& point = _points[index];
    const Point& before = index > 0 && point.joined ? _points[index - 1] : point;
    const Point& after = index + 1 < _points.size() && _points[index + 1].joined ? _points[index + 1] : point;
    const glm::vec2 along = after.position - before.position;

    const float t = std::min(point.age / time, 1.0f);
    const float halfWidth = 0.5f * width * pixel * SampleGradient(widthOverLife, t, 1.0f);
    // Two equal neighbours give no direction, and normalizing zero would divide by zero; both
    // edges then fall on the point.
    const glm::vec2 side = along == glm::vec2(0) ? along : glm::normalize(glm::vec2(-along.y, along.x)) * halfWidth;
    Color tint = SampleGradient(colorOverLife, t, Color{});
    tint.a *= SampleGradient(alphaOverLife, t, 1.0f);
    return {Vertex{point.position - side, {1 - t, 0}, tint}, Vertex{point.position + side, {1 - t, 1}, tint}};
}

} // namespace Vorsa
