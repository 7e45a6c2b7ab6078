/*
 * Creates all nodes and components first, then fills the fields, then calls `OnLoaded`, and leaves
 * activation to the caller. The list of components links these passes and points into the
 * blueprints, which must outlive the builder.
 */
#include "engine/content/TreeBuilder.h"

#include "engine/content/TypeRegistry.h"
#include "engine/scene/World.h"

namespace Vorsa {

TreeBuilder::TreeBuilder(std::span<const Blueprint> blueprints, Node* parent) {
    for (const Blueprint& blueprint : blueprints)
        _tops.push_back(&Make(blueprint, parent ? *parent : PerRun<World>().Root()));
    try {
        ReadFields();
    } catch (...) {
        for (Node* top : _tops) {
            // Switched off directly, so that the half-built tree is no longer marked active when
            // it is destroyed.
            top->_active = false;
            top->Destroy();
        }
        throw;
    }
}

Node& TreeBuilder::Make(const Blueprint& blueprint, Node& parent) {
    Node& node = parent.Adopt(std::unique_ptr<Node>(new Node(blueprint.name)));
    node._blueprint = &blueprint;
    node._active = blueprint.active;
    node._placement = blueprint.placement;
    node.layer = blueprint.layer;
    node.sortingLayer = blueprint.sortingLayer;
    node.order = blueprint.order;
    node.SetTag(blueprint.tag);
    for (const Blueprint::Part& part : blueprint.components)
        _components.emplace_back(&node.Attach(part.type->create()), &part);
    // A parent's components are listed before its children's, and the later passes keep that
    // order.
    for (const Blueprint& child : blueprint.children) Make(child, node);
    return node;
}

void TreeBuilder::ReadFields() {
    // A loop of its own, so that `OnLoaded` finds the fields of every new component filled.
    for (const auto& [component, part] : _components) part->type->read(part->fields, *component);
    for (const auto& [component, part] : _components) {
        try {
            component->OnLoaded();
        } catch (const ContentError&) {
            // Already says where the fault is; other exceptions are given the place of the
            // component's fields.
            throw;
        } catch (const std::exception& error) {
            part->fields.Fail(error.what());
        }
    }
}

void TreeBuilder::Activate() { PerRun<World>().UpdateActivity(_tops); }

} // namespace Vorsa
