#pragma once

#include "core/util/Pool.h"
#include "engine/content/Template.h"

namespace Vorsa {

/// A pool of copies of a template or of a sample node, made under one parent. Callers switch the copies on and off
/// themselves.
class SceneObjectPool : public Pool<Ref<Node>> {
public:
    SceneObjectPool(Template original, Node* parent, int max = std::numeric_limits<int>::max())
        : Pool(max), _original(std::move(original)), _parent(parent) {}
    SceneObjectPool(const Node& sample, Node* parent) : _sample(&sample), _parent(parent) {}

private:
    Ref<Node> NewObject() override {
        return _original ? &_original.Instantiate(_parent.Get()) : &Duplicate(*_sample, _parent.Get());
    }

    Template _original;
    Ref<const Node> _sample;
    Ref<Node> _parent;
};

} // namespace Vorsa
