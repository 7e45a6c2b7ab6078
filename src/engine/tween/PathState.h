#pragma once

#include "engine/math/Vec2.h"
#include "engine/tween/TweenState.h"

namespace Vorsa {

class Node;

/// Moves a node through points at an even speed and reports each one that it reaches.
class PathState final : public TweenState {
public:
    PathState(Node& node, std::vector<glm::vec2> points, float seconds, bool curved);

    void Reset() override;

private:
    void Apply(float progress, bool report) override;
    /// Stands on a point and reports it; false when the callback took control.
    bool Visit(int index, bool report);
    glm::vec2 PointAt(float progress) const;
    float TimeOf(float progress) const;

    Node& _node;
    std::vector<glm::vec2> _points;
    /// The progress at each point.
    std::vector<float> _marks;
    bool _curved;
    /// The next point in either direction; they skip the one it stands on.
    int _ahead = 0;
    int _behind = -1;
    float _progress = 0;
};

} // namespace Vorsa
