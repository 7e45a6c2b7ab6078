/*
 * Builds and rearranges the scene tree and looks up nodes by path. Parents own their children
 * through `unique_ptr`, so a move is a `Detach` followed by an insertion, with the node itself
 * staying at its address. Changes of activity, tags and components are passed on to `World`, and
 * destroying only marks a node and queues it there.
 */
#include "engine/scene/Node.h"

#include "engine/scene/TypeName.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

namespace Vorsa {

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() = default;

Node& Node::Create(std::string name, Node* parent) {
    Node& node = (parent ? *parent : PerRun<World>().Root()).Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
    // A new node has no components to notify, so the flag is copied without `UpdateActivity`.
    node._activeInTree = node._parent->_activeInTree;
    return node;
}

std::string Node::Path() const { return Parent() ? Parent()->Path() + "/" + _name : _name; }

void Node::SetTag(std::string tag) {
    // Runs while `_tag` still holds the old tag.
    PerRun<World>().Retag(*this, tag);
    _tag = std::move(tag);
}

void Node::SetActive(bool active) {
    if (_active == active) return;
    _active = active;
    PerRun<World>().UpdateActivity(*this);
}

void Node::Destroy() {
    // The exchange queues a node once, however often this is called. Descendants are not marked;
    // `IsDoomed` finds out by climbing.
    if (!std::exchange(_doomed, true)) PerRun<World>()._doomed.emplace_back(this);
}

bool Node::IsDoomed() const { return _doomed || (_parent && _parent->IsDoomed()); }

void Node::KeepAcrossScenes() {
    if (Parent()) SetParent(nullptr, true);
    _lasting = true;
}

void Node::SetParent(Node* parent, bool stayInPlace) {
    // A node counts as inside itself, so this also refuses the node as its own parent.
    if (parent && parent->IsInside(*this)) throw std::logic_error(Path() + " cannot be moved below itself");
    const bool wasOnScreen = GetSpace() == Space::Screen;
    // All of this must be read before the move, which changes what the transform is derived from.
    const Affine before = Transform();
    const glm::vec2 screenPosition = ScreenPosition();
    const float rotation = WorldRotation();

    (parent ? *parent : PerRun<World>().Root()).Adopt(Detach());
    // World and screen units cannot be compared, so a move between them keeps only the screen
    // position, not rotation or scale.
    if (stayInPlace && wasOnScreen != (GetSpace() == Space::Screen)) {
        SetScreenPosition(screenPosition);
    } else if (stayInPlace) {
        SetPosition(before.origin);
        SetWorldRotation(rotation);
        // Measured after the rotation is set. With scale 2 and a former length of 2, a new parent
        // of scale 4 gives a length of 8, so the scale becomes 2 * 2 / 8 = 0.5. A length of 0
        // would divide by zero.
        const glm::vec2 stretch{glm::length(Transform().x), glm::length(Transform().y)};
        if (stretch.x > 0 && stretch.y > 0)
            SetScale(Scale() * glm::vec2(glm::length(before.x), glm::length(before.y)) / stretch);
    }
    PerRun<World>().UpdateActivity(*this);
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->_parent = this;
    child->Invalidate();
    return *_children.emplace_back(std::move(child));
}

// The caller must take the result, or the node is freed. `_parent` still names the old parent
// until `Adopt` sets it.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + static_cast<ptrdiff_t>(SiblingIndex());
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

size_t Node::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<size_t>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(size_t index) {
    auto& siblings = _parent->_children;
    std::unique_ptr<Node> self = Detach();
    // The index counts without the node itself: moving A to 1 in A, B, C gives B, A, C.
    siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
}

Node* Node::Find(std::string_view path) {
    if (path.starts_with('.')) return Follow(path);
    const Node* searched = nullptr;
    // Climbs one ancestor at a time and leaves out the branch just searched.
    for (Node* scope = this; scope; searched = std::exchange(scope, scope->_parent))
        if (Node* found = scope->FindBelow(path, searched)) return found;
    return nullptr;
}

Node* Node::Follow(std::string_view path) {
    if (path.empty()) return this;
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (step == ".") return Follow(rest);
    if (step == "..") return _parent ? _parent->Follow(rest) : nullptr;
    for (const auto& child : _children)
        if (child->_name == step)
            if (Node* found = child->Follow(rest)) return found;
    return nullptr;
}

Node* Node::FindBelow(std::string_view path, const Node* searched) {
    // Level by level, so that the nearest match wins.
    std::vector<Node*> queue{this};
    for (size_t i = 0; i < queue.size(); ++i) {
        if (Node* found = queue[i]->Follow(path)) return found;
        for (const auto& child : queue[i]->_children)
            if (child.get() != searched) queue.push_back(child.get());
    }
    return nullptr;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    // The node must be set before `World` sees the component, and creation comes before liveness
    // so that `OnCreated` precedes `OnEnabled`.
    added._node = this;
    World& world = PerRun<World>();
    world.Index(added);
    world.Create(added);
    world.UpdateLiveness(added);
    return added;
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + TypeName(type));
}

} // namespace Vorsa
