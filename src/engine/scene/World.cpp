/*
 * Drives components through their lives and finds them by kind or tag. A change of activity
 * spreads down the tree, then creates and enables the components it reached; RunStarts starts them
 * and enters them in the step lists that Run walks. Doomed nodes are switched off, told of their
 * end, removed from the indexes and detached, in that order. Callbacks may change the tree or the
 * lists at any point, so flags are set before a callback and state is checked again after it.
 */
#include "engine/scene/World.h"

#include "engine/scene/Errors.h"
#include "engine/scene/Find.h"

#include <algorithm>

namespace Vorsa {
namespace {

size_t CountBelow(const Node& node) {
    size_t count = node.ChildCount();
    for (const auto& child : node.Children()) count += CountBelow(*child);
    return count;
}

} // namespace

// The root has no parent to take its activity from, so it is made active here; without that no
// node could become active.
World::World() : _root(new Node("")) { _root->_activeInTree = true; }

World::~World() = default;

size_t World::NodeCount() const { return CountBelow(*_root); }

void World::Index(Component& component) {
    ComponentKind& kind = _kinds[typeid(component)];
    component._kind = &kind;
    component._kindSlot = kind.members.size();
    // Serials grow in the order of indexing and give Select its order.
    component._serial = _nextSerial++;
    kind.members.push_back(&component);
}

// Must run while the node still holds its old tag, since that tells which list to take it out of.
// An empty new tag just removes it.
void World::Retag(Node& node, const std::string& tag) {
    if (!node._tag.empty()) std::erase(_tagged[node._tag], &node);
    if (!tag.empty()) _tagged[tag].push_back(&node);
}

void World::UpdateActivity(std::span<Node* const> nodes) {
    std::vector<Component*> affected;
    for (Node* node : nodes) SpreadActivity(*node, affected);
    // A step may switch nodes again, so each of these looks at the state it finds rather than the one expected.
    for (Component* component : affected) Create(*component);
    // A second pass, so that each component in the batch has had its chance to be created before
    // any is enabled.
    for (Component* component : affected) UpdateLiveness(*component);
}

void World::SpreadActivity(Node& node, std::vector<Component*>& affected) {
    const bool active = node._active && node._parent->_activeInTree;
    // The branch ends where nothing changed, because activity below depends on this node's.
    if (std::exchange(node._activeInTree, active) == active) return;
    for (const auto& component : node._components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : node._children) SpreadActivity(*child, affected);
}

void World::Create(Component& component) {
    if (component._created || !component._node->_activeInTree) return;
    // Set first, so that a nested activity change inside OnCreated does not create it again.
    component._created = true;
    Guard(&component, [&] { component.OnCreated(); });
}

void World::UpdateLiveness(Component& component) {
    const bool live = component._created && component.enabled && component._node->_activeInTree;
    if (std::exchange(component._live, live) == live) return;
    // A component that is enabled, disabled and enabled again before its start is queued twice;
    // RunStarts skips the second entry.
    if (!live)
        LeaveSteps(component);
    else if (component._started)
        JoinSteps(component);
    else
        _unstarted.emplace_back(&component);
    Guard(&component, [&] { live ? component.OnEnabled() : component.OnDisabled(); });
}

void World::JoinSteps(Component& component) {
    for (size_t step = 0; step < StepCount; ++step) {
        if (component._kind->skipped[step]) continue;
        component._stepSlots[step] = static_cast<int>(_steps[step].size());
        _steps[step].push_back(&component);
    }
}

// Empties the slots instead of erasing them, because Run may be walking the same list. Compact
// closes the gaps afterwards.
void World::LeaveSteps(Component& component) {
    for (size_t step = 0; step < StepCount; ++step)
        if (const int slot = std::exchange(component._stepSlots[step], -1); slot >= 0)
            _steps[step][static_cast<size_t>(slot)] = nullptr;
}

void World::RunStarts() {
    size_t done = 0;
    // The size is read anew each time, so components enabled by an OnStart are started in the same
    // pass. After a halt the remaining ones stay queued.
    for (; done < _unstarted.size() && !_halted; ++done) {
        Component* component = _unstarted[done].Get();
        if (!component || !component->_live || component->_started) continue;
        component->_started = true;
        JoinSteps(*component);
        Guard(component, [&] { component->OnStart(); });
    }
    _unstarted.erase(_unstarted.begin(), _unstarted.begin() + static_cast<ptrdiff_t>(done));
}

void World::Run(Step step) {
    static constexpr std::array<void (Component::*)(), StepCount> Methods{
        &Component::OnFixedStep, &Component::OnFrame, &Component::OnAnimate, &Component::OnLateFrame,
        &Component::OnLayout};
    const auto index = static_cast<size_t>(step);
    const std::vector<Component*>& list = _steps[index];
    // Components that join during the step wait for its next run. Access is by index because
    // joining may move the list's storage.
    for (size_t i = 0, count = list.size(); i < count && !_halted; ++i)
        if (Component* component = list[i]) Guard(component, [&] { (component->*Methods[index])(); });
    Compact(index);
}

// Closes gaps and drops kinds marked as skipping this step, keeping the order of the rest. A list
// of A, null, C becomes A, C, and C's slot changes from 2 to 1.
void World::Compact(size_t step) {
    std::vector<Component*>& list = _steps[step];
    size_t kept = 0;
    for (Component* component : list) {
        if (!component) continue;
        const bool stays = !component->_kind->skipped[step];
        component->_stepSlots[step] = stays ? static_cast<int>(kept) : -1;
        if (stays) list[kept++] = component;
    }
    list.resize(kept);
}

void World::DestroyDoomed() {
    // Callbacks may doom more nodes; these form the next batch.
    while (!_doomed.empty()) {
        const std::vector<Ref<Node>> batch = std::exchange(_doomed, {});
        for (const Ref<Node>& node : batch)
            if (node) node->SetActive(false);
        for (const Ref<Node>& node : batch) {
            if (!node) continue;
            // Clearing the flag as it is read means OnDestroyed runs once, and not at all for a
            // component that was not created.
            for (Component* component : node->GetAllInChildren<Component>(Inactive::Include))
                if (std::exchange(component->_created, false)) Guard(component, [&] { component->OnDestroyed(); });
        }
        for (const Ref<Node>& doomed : batch) {
            Node* node = doomed.Get();
            // A doomed node below another doomed one is already forgotten with its ancestor, and
            // its handle tests false.
            if (!node) continue;
            Forget(*node);
            node->Detach();
        }
    }
}

void World::Forget(Node& node) {
    for (const auto& component : node._components) {
        LeaveSteps(*component);
        std::vector<Component*>& members = component->_kind->members;
        // Fills the gap with the last member, which avoids shifting the others: removing A from A,
        // B, C leaves C, B, with C now in slot 0. It also works when the component is itself the
        // last.
        members.back()->_kindSlot = component->_kindSlot;
        members[component->_kindSlot] = members.back();
        members.pop_back();
        component->EndLifetime();
    }
    Retag(node, {});
    node.EndLifetime();
    for (const auto& child : node._children) Forget(*child);
}

void World::DestroyScene() {
    // What is being destroyed may still leave new nodes behind.
    const auto isLasting = [](const auto& node) { return node->_lasting; };
    while (!std::ranges::all_of(_root->_children, isLasting)) {
        for (const auto& node : _root->_children)
            if (!node->_lasting) node->Destroy();
        DestroyDoomed();
    }
}

void World::DestroyAll() {
    DestroyScene();
    // Cleared after the first pass, so lasting nodes outlive the rest of the scene and then go the
    // same way.
    for (const auto& node : _root->_children) node->_lasting = false;
    DestroyScene();
}

void World::Notify(const std::function<void(Component&)>& notify) {
    for (const bool lasting : {false, true}) {
        std::vector<Component*> components;
        for (const auto& node : _root->_children)
            if (node->_lasting == lasting)
                std::ranges::copy(node->GetAllInChildren<Component>(), std::back_inserter(components));
        // The list was gathered before any callback ran, so each component's state is checked
        // again just before its turn.
        for (Component* component : components)
            if (component->_created && component->_node->_activeInTree) Guard(component, [&] { notify(*component); });
    }
}

void World::SendPause(bool paused) {
    Notify([paused](Component& component) { component.OnPause(paused); });
}

void World::SendFocus(bool focused) {
    Notify([focused](Component& component) { component.OnFocus(focused); });
}

void World::SendQuit() {
    Notify([](Component& component) { component.OnQuit(); });
}

std::vector<Component*> FindComponents(bool (*isWanted)(Component*)) { return PerRun<World>().Select(isWanted); }

std::vector<Component*> World::Select(bool (*isWanted)(Component*)) const {
    std::vector<Component*> found;
    for (const auto& [type, kind] : _kinds)
        if (!kind.members.empty() && isWanted(kind.members.front()))
            std::ranges::copy_if(kind.members, std::back_inserter(found),
                                 [](const Component* member) { return member->_node->_activeInTree; });
    // Needed because kinds come in map order and Forget disturbs the order within a kind.
    std::ranges::sort(found, {}, &Component::_serial);
    return found;
}

std::vector<Node*> FindAllWithTag(std::string_view tag) {
    const auto& tagged = PerRun<World>()._tagged;
    std::vector<Node*> found;
    if (const auto nodes = tagged.find(tag); nodes != tagged.end())
        std::ranges::copy_if(nodes->second, std::back_inserter(found), &Node::IsActiveInTree);
    return found;
}

Node* FindWithTag(std::string_view tag) {
    const std::vector<Node*> found = FindAllWithTag(tag);
    // Lists keep the order of tagging, so this is the active node that was tagged first.
    return found.empty() ? nullptr : found.front();
}

} // namespace Vorsa
