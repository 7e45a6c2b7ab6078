/*
 * Turns placements, which are given relative to a parent, into cached sizes, transforms and
 * spaces. The setters store a value and mark the node and its descendants stale; Recompute later
 * rebuilds the cache from the parent's. Setters for world or screen values first convert them back
 * into the parent's terms, so they need a parent.
 */
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace Vorsa {

void Node::SetPlacement(const Placement& placement) {
    _placement = placement;
    Invalidate();
}

void Node::SetAt(glm::vec2 at) {
    if (std::exchange(_placement.at, at) != at) Invalidate();
}

void Node::SetRotation(float degrees) {
    if (std::exchange(_placement.rotation, degrees) != degrees) Invalidate();
}

void Node::SetScale(glm::vec2 scale) {
    if (std::exchange(_placement.scale, scale) != scale) Invalidate();
}

void Node::SetSize(glm::vec2 size) {
    // The stored size is what is added to the span between the anchors. With a parent 200 wide and
    // anchors at 0.25 and 0.75, a size of 150 is stored as 50, and Recompute adds the 100 back.
    const glm::vec2 own = size - _parent->Size() * (_placement.anchorMax - _placement.anchorMin);
    if (std::exchange(_placement.size, own) != own) Invalidate();
}

void Node::SetPosition(glm::vec2 position) { SetLocalPosition(_parent->Transform().Inverse() * position); }

glm::vec2 Node::ScreenPosition() const { return Camera::ViewOf(GetSpace()) * Position(); }

void Node::SetScreenPosition(glm::vec2 position) { SetPosition(Camera::ViewOf(GetSpace()).Inverse() * position); }

// Angles are summed up the tree without wrapping, so 270 under 180 gives 450.
float Node::WorldRotation() const { return _placement.rotation + (_parent ? _parent->WorldRotation() : 0); }

void Node::SetWorldRotation(float degrees) { SetRotation(degrees - _parent->WorldRotation()); }

void Node::BeginSpace(Space space) {
    _ownSpace = space;
    Invalidate();
}

float Node::PixelSize() const { return GetSpace() == Space::World ? 1 / PerRun<World>().pixelsPerUnit : 1; }

glm::vec2 Node::AnchorPoint() const {
    return _parent->Bounds().At(glm::mix(_placement.anchorMin, _placement.anchorMax, _placement.pivot));
}

void Node::Invalidate() {
    // A stale node has only stale descendants, since refreshing a node refreshes its ancestors first.
    if (std::exchange(_stale, true)) return;
    for (const auto& child : _children) child->Invalidate();
}

void Node::Recompute() const {
    _stale = false;
    if (!_parent) return;
    const Space outer = _parent->GetSpace();
    _size = _placement.size + _parent->Size() * (_placement.anchorMax - _placement.anchorMin);
    _transform = Affine::From(LocalPosition(), _placement.rotation, _placement.scale);
    _space = outer;
    // A screen node below another space keeps its own placement as its whole transform, though its
    // size still follows the parent's.
    if (_ownSpace == Space::Screen && outer != Space::Screen) {
        _space = Space::Screen;
        return;
    }
    // Reads the parent's cached field directly, so the parent must be fresh by now.
    _transform = _parent->_transform * _transform;
    if (_ownSpace == Space::Sign && outer == Space::World) {
        _space = Space::Sign;
        // Lets a sign be laid out in pixels inside the world: at 100 pixels per unit its contents
        // shrink to 0.01.
        _transform = _transform * Affine::Scaling(_parent->PixelSize());
    }
}

} // namespace Vorsa
