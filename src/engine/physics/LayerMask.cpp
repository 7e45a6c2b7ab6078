/*
 * Builds layer sets from a name, looked up in the current project's layers, or from a list in
 * content.
 */
#include "engine/physics/LayerMask.h"

#include "engine/content/Project.h"
#include "engine/content/Value.h"

#include <stdexcept>

namespace Vorsa {

LayerMask LayerMask::Named(const std::string& name) {
    const auto& layers = Project::Current().layers;
    const auto found = layers.find(name);
    if (found == layers.end()) throw std::invalid_argument("unknown physics layer " + name);
    return Of(found->second);
}

void Read(const Value& value, LayerMask& out, Node*) {
    // The list replaces the mask's earlier layers instead of adding to them; layers 1 and 3 give
    // the bits 0b1010.
    out = {};
    for (const Value& layer : value.AsList()) out.bits |= LayerMask::Of(Project::ReadLayer(layer)).bits;
}

} // namespace Vorsa
