#pragma once

#include "engine/figure/Keys.h"
#include "engine/render/Picture.h"

namespace Vorsa {

/// A keyed movement of ordinary nodes, as an `Animator` plays it. Its values are absolute.
struct NodeClip {
    struct NodeKeys {
        /// Fails if the node lacks a component that the keys need.
        void Check(const Node& node) const;
        void Apply(Node& node, float time) const;

        /// Its key is the path to the node.
        const Value* source = nullptr;
        MotionCurves motion;
        /// Of the node's group, else of its graphic.
        Curve alpha;
        Steps<bool> active;
        Steps<Picture> picture;
    };

    explicit NodeClip(const Value& entry);

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<NodeKeys> nodes;
    ClipEvents events;
};

} // namespace Vorsa
