#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace Vorsa {

class Graphic;
class Group;
class Image;
class Node;

/// Makes tweens and acts on those of a target. The target is the first argument: a node's tweens and those of its
/// components are separate.
namespace Tweens {

/// To a `Node::Position`.
Tween Move(Node& node, glm::vec2 to, float seconds);
Tween MoveX(Node& node, float to, float seconds);
Tween MoveY(Node& node, float to, float seconds);
/// To a `Node::LocalPosition`.
Tween LocalMove(Node& node, glm::vec2 to, float seconds);
Tween LocalMoveX(Node& node, float to, float seconds);
Tween LocalMoveY(Node& node, float to, float seconds);
/// To a `Node::At`.
Tween AnchoredMove(Node& node, glm::vec2 to, float seconds);
Tween AnchoredMoveX(Node& node, float to, float seconds);
Tween AnchoredMoveY(Node& node, float to, float seconds);
/// To a `Node::Position`, in arcs of the given height.
Tween Jump(Node& node, glm::vec2 to, float height, int jumps, float seconds);

enum class PathShape { Straight, Curved };
/// Through `Node::Position`s at an even speed, starting on the first.
Tween Path(Node& node, std::vector<glm::vec2> points, float seconds, PathShape shape = PathShape::Straight);

/// To a `Node::Rotation`, taken as it is: 720 is two full turns.
Tween Rotate(Node& node, float toDegrees, float seconds);
Tween Scale(Node& node, glm::vec2 to, float seconds);
Tween Scale(Node& node, float to, float seconds);
Tween Resize(Node& node, glm::vec2 to, float seconds);
/// A wobble of the scale, or a tremble of the position, that dies away and leaves the node as it was.
Tween Punch(Node& node, float strength, float seconds);
Tween Shake(Node& node, float distance, float seconds);

Tween Fade(Graphic& graphic, float to, float seconds);
Tween Fade(Group& group, float to, float seconds);
Tween Tint(Graphic& graphic, Color to, float seconds);
Tween Fill(Image& image, float to, float seconds);

/// Hands a number on its way to a setter.
Tween Number(const Object& target, float from, float to, float seconds, std::function<void(float)> set);
Tween Delay(const Object& target, float seconds, Tween::Callback callback);
Tween Sequence(const Object& target);

void Kill(const Object& target);
void Complete(const Object& target);
void Pause(const Object& target);
void Play(const Object& target);
void SetTimeScale(const Object& target, float scale);
bool IsTweening(const Object& target);
/// Ends every tween, with no callbacks.
void KillAll();

} // namespace Tweens
} // namespace Vorsa
