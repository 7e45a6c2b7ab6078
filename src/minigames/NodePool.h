#pragma once

#include "engine/content/Template.h"

namespace Vorsa {

/// The copies of one template, each with a T on its root: those in play, oldest first, and the hidden spares.
/// Nothing is destroyed; a copy that leaves play waits to be taken again.
template <class T> class NodePool {
public:
    NodePool() = default;
    NodePool(Template source, Node& parent) : _source(std::move(source)), _parent(&parent) {}

    /// The copy counts as in play but is still switched off, so that it can be placed first.
    T& Take() {
        if (_spares.empty()) AddSpare();
        _live.push_back(_spares.back());
        _spares.pop_back();
        return *_live.back();
    }

    /// Asks about each copy in play once, in order. The test must not take from this pool.
    template <class Test> void RetireIf(Test isDone) {
        size_t kept = 0;
        for (const Ref<T>& copy : _live) {
            if (!isDone(*copy)) {
                _live[kept++] = copy;
                continue;
            }
            copy->GetNode().SetActive(false);
            _spares.push_back(copy);
        }
        _live.resize(kept);
    }
    void RetireAll() {
        RetireIf([](const T&) { return true; });
    }

    void AddSpare() { _spares.emplace_back(&_source.InstantiateInactive(_parent.Get()).template Require<T>()); }
    size_t SpareCount() const { return _spares.size(); }
    const std::vector<Ref<T>>& Live() const { return _live; }

private:
    Template _source;
    Ref<Node> _parent;
    std::vector<Ref<T>> _live;
    std::vector<Ref<T>> _spares;
};

} // namespace Vorsa
