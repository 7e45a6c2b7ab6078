#pragma once

#include "core/util/Pool.h"
#include "engine/content/Template.h"

namespace Vorsa {

/// A pool of copies of a template, made under one parent. Callers switch the copies on and off themselves.
class SceneObjectPool : public Pool<Ref<Node>> {
public:
    SceneObjectPool(Template original, Node* parent, int max = std::numeric_limits<int>::max())
        : Pool(max), _original(std::move(original)), _parent(parent) {}

private:
    Ref<Node> NewObject() override { return &_original.Instantiate(_parent.Get()); }

    Template _original;
    Ref<Node> _parent;
};

} // namespace Vorsa
