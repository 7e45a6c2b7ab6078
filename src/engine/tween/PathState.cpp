/*
 * Places a node along its points by progress and reports the points passed on the way. The
 * constructor gives each point a mark, its share of the whole length. Apply visits the marks
 * between the old progress and the new, then PointAt interpolates the node's place between two
 * marks.
 */
#include "engine/tween/PathState.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

namespace Vorsa {

PathState::PathState(Node& node, std::vector<glm::vec2> points, float seconds, bool curved)
    : TweenState(node, seconds), _node(node), _points(std::move(points)), _curved(curved) {
    if (_points.empty()) throw std::invalid_argument("a path needs a point");
    ease = Ease::Linear;
    _marks.push_back(0);
    for (size_t i = 1; i < _points.size(); ++i)
        _marks.push_back(_marks.back() + glm::distance(_points[i - 1], _points[i]));
    // Points at distances 0, 3 and 4 get the marks 0, 0.75 and 1. If all points coincide, the
    // marks stay 0 and nothing is divided by zero.
    if (const float length = _marks.back(); length > 0)
        for (float& mark : _marks) mark /= length;
}

void PathState::Reset() {
    TweenState::Reset();
    _ahead = 0;
    _behind = -1;
    _progress = 0;
}

void PathState::Apply(float progress, bool report) {
    const auto markOf = [this](int index) { return _marks[static_cast<size_t>(index)]; };
    const int count = static_cast<int>(_points.size());
    // Standing still counts as forward unless playing backwards, so the first point, at mark 0, is
    // reported at progress 0.
    if (progress > _progress || (progress == _progress && !backwards)) {
        while (_ahead < count && markOf(_ahead) <= progress)
            if (!Visit(_ahead, report)) return;
        // Only after moving off a point does it lie behind, so turning round on it does not report
        // it twice.
        if (_ahead > 0 && progress > markOf(_ahead - 1)) _behind = _ahead - 1;
    } else {
        while (_behind >= 0 && markOf(_behind) >= progress)
            if (!Visit(_behind, report)) return;
        if (_behind + 1 < count && progress < markOf(_behind + 1)) _ahead = _behind + 1;
    }
    _progress = progress;
    _node.SetPosition(PointAt(progress));
}

bool PathState::Visit(int index, bool report) {
    _ahead = index + 1;
    _behind = index - 1;
    _progress = _marks[static_cast<size_t>(index)];
    if (!report || !onWaypoint) return true;
    _node.SetPosition(_points[static_cast<size_t>(index)]);
    // The callback sees this point's own time, and an interruption leaves the tween there;
    // otherwise the move's goal is put back.
    const double goal = std::exchange(position, static_cast<double>(Cycle()) * duration + TimeOf(_progress));
    if (!Report([callback = onWaypoint, index] { callback(index); })) return false;
    position = goal;
    return true;
}

// Inverts the ease by halving the range of t: with OutQuad, progress 0.75 gives half the duration.
float PathState::TimeOf(float progress) const {
    float t = progress;
    if (ease != Ease::Linear) {
        float early = 0;
        t = 1;
        for (int i = 0; i < 24; ++i) (Eased(ease, (early + t) / 2) < progress ? early : t) = (early + t) / 2;
    }
    return (loopType == LoopType::Yoyo && Cycle() % 2 == 1 ? 1 - t : t) * duration;
}

glm::vec2 PathState::PointAt(float progress) const {
    // The first mark beyond the progress is strictly greater than the one before it, so the
    // division below holds even for repeated points.
    const auto next = static_cast<size_t>(std::ranges::upper_bound(_marks, progress) - _marks.begin());
    if (next == 0) return _points.front();
    if (next == _points.size()) return _points.back();
    const glm::vec2 from = _points[next - 1];
    const glm::vec2 to = _points[next];
    const float t = (progress - _marks[next - 1]) / (_marks[next] - _marks[next - 1]);
    if (!_curved) return from + (to - from) * t;
    // A Catmull-Rom curve.
    const glm::vec2 leaving = (to - _points[std::max<size_t>(next, 2) - 2]) * 0.5f;
    const glm::vec2 arriving = (_points[std::min(next + 1, _points.size() - 1)] - from) * 0.5f;
    return glm::mix(from, to, t * t * (3 - 2 * t)) + t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

} // namespace Vorsa
