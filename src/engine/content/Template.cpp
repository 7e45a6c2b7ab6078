/*
 * Makes copies of content trees by passing a single blueprint to a `TreeBuilder`, whose nodes are
 * set up before they are activated.
 */
#include "engine/content/Template.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/TreeBuilder.h"

namespace Vorsa {

const Blueprint& Template::GetBlueprint() const {
    if (!*this) throw std::logic_error("a template that was never set cannot be copied");
    return Blueprint::Of(_inPlace ? *_inPlace : PerRun<ContentLibrary>().File(_name));
}

Node& Template::Instantiate(Node* parent) const {
    TreeBuilder builder({&GetBlueprint(), 1}, parent);
    builder.Activate();
    return builder.First();
}

// Never calls `Activate`; the copy is switched off instead, and its steps wait until it is
// switched on.
Node& Template::InstantiateInactive(Node* parent) const {
    Node& copy = TreeBuilder({&GetBlueprint(), 1}, parent).First();
    copy.SetActive(false);
    return copy;
}

Node& Duplicate(const Node& original, Node* parent) {
    const Blueprint* blueprint = TreeBuilder::BlueprintOf(original);
    if (!blueprint) throw std::logic_error(original.Path() + " was not made from content and cannot be copied");
    TreeBuilder builder({blueprint, 1}, parent);
    // Placement and switch are set before activation, so components start with the right ones.
    // Other changes made to the original at run time are not copied.
    builder.First().SetPlacement(original.GetPlacement());
    builder.First().SetActive(original.IsActive());
    builder.Activate();
    return builder.First();
}

} // namespace Vorsa
