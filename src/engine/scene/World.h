#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/PerRun.h"

#include <bitset>
#include <map>
#include <span>
#include <typeindex>

namespace Vorsa {

/// All components of one exact type, and the frame steps that the type is known not to override.
struct ComponentKind {
    void Skip(Step step) { skipped.set(static_cast<size_t>(step)); }

    std::vector<Component*> members;
    std::bitset<StepCount> skipped;
};

/// The tree of nodes and the bookkeeping that takes its components through their steps. The engine drives it; game
/// code deals with `Node`, `Component` and `Find` instead.
class World {
public:
    World();
    ~World();

    /// The nameless parent of the scene's top nodes.
    Node& Root() { return *_root; }
    size_t NodeCount() const;

    std::vector<Component*> Select(bool (*isWanted)(Component*)) const;

    void RunStarts();
    void Run(Step step);
    void DestroyDoomed();
    /// Destroys, at once, every node that is not kept across scenes.
    void DestroyScene();
    /// Destroys the scene and then the lasting nodes.
    void DestroyAll();

    void SendPause(bool paused);
    void SendFocus(bool focused);
    void SendQuit();

    /// A halted world runs no starts, frame steps, routines or tweens: its scene is about to be replaced.
    bool IsHalted() const { return _halted; }
    void SetHalted(bool halted) { _halted = halted; }

    /// Picture pixels per world unit in the current scene.
    float pixelsPerUnit = 100;
    /// Raised after the components' fixed step; physics advances here.
    Event<> FixedStepped;
    /// Raised in every frame before and after its fixed steps, even when it has none.
    Event<> FixedStepsBeginning;
    Event<> FixedStepsEnded;
    /// Raised first and last in every frame: all that its input, steps, routines and scene switch do lies between.
    Event<> FrameBeginning;
    Event<> FrameEnded;

private:
    friend class Node;
    friend class Component;
    friend class TreeBuilder;

    friend std::vector<Node*> FindAllWithTag(std::string_view tag);

    void Index(Component& component);
    void Retag(Node& node, const std::string& tag);
    void UpdateActivity(Node& node) { UpdateActivity(std::array{&node}); }
    void UpdateActivity(std::span<Node* const> nodes);
    static void SpreadActivity(Node& node, std::vector<Component*>& affected);
    static void Create(Component& component);
    void UpdateLiveness(Component& component);
    void JoinSteps(Component& component);
    void LeaveSteps(Component& component);
    void Compact(size_t step);
    void Forget(Node& node);
    void Notify(const std::function<void(Component&)>& notify);

    std::map<std::type_index, ComponentKind> _kinds;
    std::map<std::string, std::vector<Node*>, std::less<>> _tagged;
    /// A component that leaves a list leaves a null behind, so that the list can be walked meanwhile.
    std::array<std::vector<Component*>, StepCount> _steps;
    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<Node>> _doomed;
    uint64_t _nextSerial = 0;
    bool _halted = false;
    std::unique_ptr<Node> _root;
};

} // namespace Vorsa
