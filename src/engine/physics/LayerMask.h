#pragma once

#include <cstdint>
#include <string>

namespace Vorsa {

class Node;
struct Value;

/// A set of physics layers. In content it is a list of layer names or numbers.
struct LayerMask {
    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < 32 ? 1u << layer : 0u}; }
    /// A name that Config/Project.yaml does not list is an error.
    static LayerMask Named(const std::string& name);

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }

    uint32_t bits = 0;
};

void Read(const Value& value, LayerMask& out, Node* origin);

} // namespace Vorsa
