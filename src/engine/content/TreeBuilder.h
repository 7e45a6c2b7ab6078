#pragma once

#include "engine/content/Blueprint.h"

#include <span>

namespace Vorsa {

/// Builds nodes from blueprints in two passes, so that a field can refer to any node of the new trees. The new nodes
/// take no step until `Activate`; after a fault in the content they are destroyed without having taken one.
class TreeBuilder {
public:
    TreeBuilder(std::span<const Blueprint> blueprints, Node* parent);

    Node& First() const { return *_tops.front(); }
    void Activate();

    static const Blueprint* BlueprintOf(const Node& node) { return node._blueprint; }

private:
    Node& Make(const Blueprint& blueprint, Node& parent);
    void ReadFields();

    std::vector<Node*> _tops;
    std::vector<std::pair<Component*, const Blueprint::Part*>> _components;
};

} // namespace Vorsa
