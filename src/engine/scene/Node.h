#pragma once

#include "engine/math/Affine.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Vorsa {

class Component;
struct Blueprint;

/// What a node's coordinates mean: world units, pixels on a sign that stands in the world, or pixels of the screen.
enum class Space : uint8_t { World, Sign, Screen };
enum class SortingLayer : uint8_t { Back, Middle, Front };
enum class Inactive : bool { Skip, Include };

/// Where a node lies within its parent's rectangle. Anchors and pivot are fractions of a rectangle.
struct Placement {
    glm::vec2 at{0};
    float rotation = 0;
    glm::vec2 scale{1};
    glm::vec2 size{0};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
};

/// One thing in the scene tree: a place, a rectangle, children and components. The tree owns its nodes, and frees
/// them only at the end of a frame, so a plain pointer is good for the call it was got in; keep a `Ref` for longer.
class Node final : public Object {
public:
    /// A new, empty, active node; without a parent it lies at the top of the scene.
    static Node& Create(std::string name, Node* parent = nullptr);
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::string Path() const;
    std::string DebugName() const override { return Path(); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag);

    /// The node's own switch. It takes part in the game only while its ancestors are on as well.
    bool IsActive() const { return _active; }
    bool IsActiveInTree() const { return _activeInTree; }
    void SetActive(bool active);

    /// Destroys the node and all below it at the end of the frame. May be repeated.
    void Destroy();
    /// Whether `Destroy` was called on it or on an ancestor.
    bool IsDoomed() const;
    /// Moves the node to the top of the tree and lets it survive scene loads.
    void KeepAcrossScenes();

    /// Null at the top of the scene.
    Node* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    /// Makes it the parent's last child. Its local placement is kept, unless it is to stay where it is on screen.
    void SetParent(Node* parent, bool stayInPlace = false);
    bool IsInside(const Node& ancestor) const;
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    size_t ChildCount() const { return _children.size(); }
    Node& Child(size_t index) const { return *_children.at(index); }
    size_t SiblingIndex() const;
    /// An index beyond the end makes it the last child.
    void SetSiblingIndex(size_t index);
    /// Follows a path as content files write them (`./A/B`, `../A`, or the nearest `A/B`); null when there is none.
    Node* Find(std::string_view path);

    template <class T, class... Args> T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component that is a T, which may be a base class or an interface; null when there is none.
    template <class T> T* Get() const {
        for (const auto& component : _components)
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }
    /// Like `Get`, but a missing component is an error.
    template <class T> T& Require() const {
        T* component = Get<T>();
        if (!component) ThrowMissing(typeid(T));
        return *component;
    }
    /// These three look at the node itself too.
    template <class T> T* GetInParents() const {
        T* own = Get<T>();
        return own || !_parent ? own : _parent->GetInParents<T>();
    }
    template <class T> T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        if (T* own = Get<T>()) return own;
        for (const auto& child : _children)
            if (child->_active || inactive == Inactive::Include)
                if (T* found = child->GetInChildren<T>(inactive)) return found;
        return nullptr;
    }
    template <class T> std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        Collect(found, inactive);
        return found;
    }

    const Placement& GetPlacement() const { return _placement; }
    void SetPlacement(const Placement& placement);
    /// The pivot's offset from the anchor. Under a parent without a size it is the local position.
    glm::vec2 At() const { return _placement.at; }
    void SetAt(glm::vec2 at);
    /// Relative to the parent's pivot.
    glm::vec2 LocalPosition() const { return AnchorPoint() + _placement.at; }
    void SetLocalPosition(glm::vec2 position) { SetAt(position - AnchorPoint()); }
    /// In the world, or on the screen for a node under a screen canvas.
    glm::vec2 Position() const { return Transform().origin; }
    void SetPosition(glm::vec2 position);
    /// On the screen, for any node: the way to carry a position between the world and the interface.
    glm::vec2 ScreenPosition() const;
    void SetScreenPosition(glm::vec2 position);
    /// Relative to the parent, in degrees.
    float Rotation() const { return _placement.rotation; }
    void SetRotation(float degrees);
    float WorldRotation() const;
    void SetWorldRotation(float degrees);
    glm::vec2 Scale() const { return _placement.scale; }
    void SetScale(glm::vec2 scale);
    void SetScale(float scale) { SetScale(glm::vec2(scale)); }
    /// The rectangle's size, with what stretching anchors add.
    glm::vec2 Size() const {
        Refresh();
        return _size;
    }
    void SetSize(glm::vec2 size);
    /// The rectangle, around the pivot.
    Rect Bounds() const { return {-_placement.pivot * Size(), (1.0f - _placement.pivot) * Size()}; }
    /// From the node's own coordinates to the world, or to the screen under a screen canvas.
    const Affine& Transform() const {
        Refresh();
        return _transform;
    }

    Space GetSpace() const {
        Refresh();
        return _space;
    }
    /// Makes this node and all below it a sign or a part of the screen; done by `Canvas`.
    void BeginSpace(Space space);
    /// The size of one picture pixel in the node's own coordinates.
    float PixelSize() const;

    /// The physics layer.
    int layer = 0;
    /// Without a value the parent's holds.
    std::optional<SortingLayer> sortingLayer;
    std::optional<int> order;

private:
    friend class World;
    friend class TreeBuilder;

    explicit Node(std::string name);
    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    Node* Follow(std::string_view path);
    Node* FindBelow(std::string_view path, const Node* searched);
    glm::vec2 AnchorPoint() const;
    void Invalidate();
    void Refresh() const {
        if (_stale) Recompute();
    }
    void Recompute() const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    template <class T> void Collect(std::vector<T*>& found, Inactive inactive) const {
        for (const auto& component : _components)
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        for (const auto& child : _children)
            if (child->_active || inactive == Inactive::Include) child->Collect(found, inactive);
    }

    bool _active = true;
    bool _activeInTree = false;
    bool _doomed = false;
    bool _lasting = false;
    mutable bool _stale = true;
    mutable Space _space = Space::World;
    std::optional<Space> _ownSpace;
    mutable Affine _transform;
    mutable glm::vec2 _size{0};
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Placement _placement;
    std::string _name;
    std::string _tag;
    const Blueprint* _blueprint = nullptr;
};

} // namespace Vorsa
