/*
 * Builds the tweens for nodes, graphics and plain numbers, and passes on commands to those already
 * running. A factory pairs a getter with a display function, through `Property`, `Axis` or `Field`
 * or with a formula of its own, and `Make` wraps the two in a state and adds it to the
 * `TweenRunner` of the current run. Paths and sequences bring their own state types instead. The
 * getter is called when a tween begins, so the start is where the target is then, not where it was
 * when the factory ran.
 */
#include "engine/tween/Tweens.h"

#include "engine/render/Image.h"
#include "engine/scene/PerRun.h"
#include "engine/tween/PathState.h"
#include "engine/tween/SequenceState.h"
#include "engine/ui/Group.h"

#include <numbers>

namespace Vorsa::Tweens {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

/// Takes a start value when it begins and shows it together with the progress.
template <class Get, class Display> class ValueState final : public TweenState {
public:
    ValueState(const Object& target, float seconds, Get get, Display show)
        : TweenState(target, seconds), _get(std::move(get)), _show(std::move(show)) {}

private:
    // Reading here rather than in the constructor takes in whatever moved the target between
    // creation and beginning.
    void Begin() override { _from = _get(); }
    void Apply(float progress, bool) override { _show(_from, progress); }

    Get _get;
    Display _show;
    // Replaced in `Begin` before it matters, but the getter's result type must have a default
    // value.
    std::invoke_result_t<Get> _from{};
};

// Deduces the two lambda types, which cannot be written out. The lambdas in this file hold bare
// references to what they animate, so that object has to be alive whenever the state calls them.
template <class Get, class Display> Tween Make(const Object& target, float seconds, Get get, Display show) {
    return PerRun<TweenRunner>().Add(
        std::make_shared<ValueState<Get, Display>>(target, seconds, std::move(get), std::move(show)));
}

/// Exact at both ends.
template <class T> T Between(T from, T to, float t) { return t == 1 ? to : from + (to - from) * t; }
// Preferred over the template for two colours, so that they blend through `Mix`. Both versions
// test for 1 because from + (to - from) can miss `to` by a rounding error.
Color Between(Color from, Color to, float t) { return t == 1 ? to : Mix(from, to, t); }

// Writes to the variable itself, so no setter runs. `field` has to stay at its address while the
// tween lives.
template <class T> Tween Field(const Object& target, T& field, T to, float seconds) {
    return Make(
        target, seconds, [&field] { return field; }, [&field, to](T from, float t) { field = Between(from, to, t); });
}

template <class T> Tween Property(Node& node, T (Node::*get)() const, void (Node::*set)(T), T to, float seconds) {
    return Make(
        node, seconds, [&node, get] { return (node.*get)(); },
        [&node, set, to](T from, float t) { (node.*set)(Between(from, to, t)); });
}

/// Changes one coordinate and leaves the other free for anything else.
Tween Axis(Node& node, glm::vec2 (Node::*get)() const, void (Node::*set)(glm::vec2), int axis, float to,
           float seconds) {
    // Only the one coordinate is taken as the start value.
    return Make(
        node, seconds, [&node, get, axis] { return (node.*get)()[axis]; },
        [&node, get, set, axis, to](float from, float t) {
            // Read anew at each step: with a stored point, an x tween and a y tween on one node
            // would keep undoing each other.
            glm::vec2 position = (node.*get)();
            position[axis] = Between(from, to, t);
            (node.*set)(position);
        });
}

void ForEach(const Object& target, void (Tween::*operation)() const) {
    PerRun<TweenRunner>().ForEach(&target, operation);
}

} // namespace

Tween Move(Node& node, glm::vec2 to, float seconds) {
    return Property(node, &Node::Position, &Node::SetPosition, to, seconds);
}
Tween MoveX(Node& node, float to, float seconds) {
    return Axis(node, &Node::Position, &Node::SetPosition, 0, to, seconds);
}
Tween MoveY(Node& node, float to, float seconds) {
    return Axis(node, &Node::Position, &Node::SetPosition, 1, to, seconds);
}
Tween LocalMove(Node& node, glm::vec2 to, float seconds) {
    return Property(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}
Tween LocalMoveX(Node& node, float to, float seconds) {
    return Axis(node, &Node::LocalPosition, &Node::SetLocalPosition, 0, to, seconds);
}
Tween LocalMoveY(Node& node, float to, float seconds) {
    return Axis(node, &Node::LocalPosition, &Node::SetLocalPosition, 1, to, seconds);
}
Tween AnchoredMove(Node& node, glm::vec2 to, float seconds) {
    return Property(node, &Node::At, &Node::SetAt, to, seconds);
}
Tween AnchoredMoveX(Node& node, float to, float seconds) { return Axis(node, &Node::At, &Node::SetAt, 0, to, seconds); }
Tween AnchoredMoveY(Node& node, float to, float seconds) { return Axis(node, &Node::At, &Node::SetAt, 1, to, seconds); }

Tween Jump(Node& node, glm::vec2 to, float height, int jumps, float seconds) {
    const auto show = [&node, to, height, jumps](glm::vec2 from, float t) {
        // At t = 1 the product is a whole number, so the phase is 0 and the node lands exactly on
        // `to`.
        const float phase = glm::fract(t * static_cast<float>(jumps));
        node.SetPosition(Between(from, to, t) + glm::vec2(0, 4 * height * phase * (1 - phase)));
    };
    // The formula shapes the motion itself; linear progress gives each jump the same time.
    return Make(
               node, seconds, [&node] { return node.Position(); }, show)
        .SetEase(Ease::Linear);
}

Tween Path(Node& node, std::vector<glm::vec2> points, float seconds, PathShape shape) {
    return PerRun<TweenRunner>().Add(
        std::make_shared<PathState>(node, std::move(points), seconds, shape == PathShape::Curved));
}

// Blends the plain number without looking for the shorter way round: from a rotation of 350 to 10
// it turns back through 340 degrees.
Tween Rotate(Node& node, float toDegrees, float seconds) {
    return Property(node, &Node::Rotation, &Node::SetRotation, toDegrees, seconds);
}
Tween Scale(Node& node, glm::vec2 to, float seconds) {
    return Property<glm::vec2>(node, &Node::Scale, &Node::SetScale, to, seconds);
}
Tween Scale(Node& node, float to, float seconds) { return Scale(node, glm::vec2(to), seconds); }
Tween Resize(Node& node, glm::vec2 to, float seconds) {
    return Property(node, &Node::Size, &Node::SetSize, to, seconds);
}

Tween Punch(Node& node, float strength, float seconds) {
    const auto show = [&node, strength](glm::vec2 from, float t) {
        // One and a half waves under a falling curve: larger, smaller, larger. The factor 1.4
        // makes up for the fall, so the first peak, near t = 0.14, is about 1.4 * 0.97 * 0.74 = 1
        // times `strength`. At t = 1 the last factors are 0 and the scale is the start value
        // again.
        node.SetScale(from * (1 + strength * 1.4f * std::sin(t * 3 * Pi) * (1 - t) * (1 - t)));
    };
    return Make(
               node, seconds, [&node] { return node.Scale(); }, show)
        .SetEase(Ease::Linear);
}

Tween Shake(Node& node, float distance, float seconds) {
    const auto show = [&node, distance, seconds](glm::vec2 from, float t) {
        // Under linear ease t * seconds is the time elapsed, so a longer shake does not tremble
        // more slowly. The unequal rates, about 11 and 8 swings per second, keep the node from
        // sliding to and fro on one straight line.
        node.SetAt(from + glm::sin(glm::vec2(71, 53) * t * seconds) * distance * (1 - t));
    };
    return Make(
               node, seconds, [&node] { return node.At(); }, show)
        .SetEase(Ease::Linear);
}

Tween Fade(Graphic& graphic, float to, float seconds) { return Field(graphic, graphic.color.a, to, seconds); }
Tween Fade(Group& group, float to, float seconds) { return Field(group, group.alpha, to, seconds); }
// Writes the whole colour, alpha included, so a `Fade` running on the same graphic competes for
// the alpha.
Tween Tint(Graphic& graphic, Color to, float seconds) { return Field(graphic, graphic.color, to, seconds); }
Tween Fill(Image& image, float to, float seconds) { return Field(image, image.fill, to, seconds); }

// The start is the given number, so nothing is read from the target; it only says whose tween this
// is.
Tween Number(const Object& target, float from, float to, float seconds, std::function<void(float)> set) {
    return Make(
        target, seconds, [from] { return from; },
        [to, set = std::move(set)](float start, float t) { set(Between(start, to, t)); });
}

// A sequence holding nothing but an interval, with the callback run on its completion.
Tween Delay(const Object& target, float seconds, Tween::Callback callback) {
    return Sequence(target).AppendInterval(seconds).OnComplete(std::move(callback));
}

Tween Sequence(const Object& target) { return PerRun<TweenRunner>().Add(std::make_shared<SequenceState>(target)); }

void Kill(const Object& target) { ForEach(target, &Tween::Kill); }
void Complete(const Object& target) { ForEach(target, &Tween::Complete); }
void Pause(const Object& target) { ForEach(target, &Tween::Pause); }
void Play(const Object& target) { ForEach(target, &Tween::Play); }
void KillAll() { PerRun<TweenRunner>().ForEach(nullptr, &Tween::Kill); }

void SetTimeScale(const Object& target, float scale) {
    // A lambda, since the `ForEach` helper above takes only operations without arguments.
    PerRun<TweenRunner>().ForEach(&target, [scale](const Tween& tween) { tween.SetTimeScale(scale); });
}

bool IsTweening(const Object& target) {
    bool playing = false;
    PerRun<TweenRunner>().ForEach(&target, [&playing](const Tween& tween) { playing |= tween.IsPlaying(); });
    return playing;
}

} // namespace Vorsa::Tweens
