#pragma once

#include "engine/content/Value.h"
#include "engine/scene/Node.h"

namespace Vorsa {

struct ComponentType;

/// A node of a content file with its templates resolved and its own keys read: what copies are built from.
struct Blueprint {
    struct Part {
        const ComponentType* type = nullptr;
        Value fields;
    };

    /// The blueprint of a value of the content library, made once.
    static const Blueprint& Of(const Value& node);

    std::string name;
    std::string tag;
    int layer = 0;
    bool active = true;
    Placement placement;
    std::optional<SortingLayer> sortingLayer;
    std::optional<int> order;
    /// For the root of a scene.
    float pixelsPerUnit = 100;
    std::vector<Part> components;
    std::vector<Blueprint> children;
};

} // namespace Vorsa
