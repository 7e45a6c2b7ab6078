#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

/// The components of active nodes whose type passes the test, oldest first.
std::vector<Component*> FindComponents(bool (*isWanted)(Component*));

/// Every T on an active node, enabled or not, oldest first. T may be a base class or an interface.
template <class T> std::vector<T*> FindAll() {
    std::vector<T*> found;
    for (Component* component : FindComponents([](Component* c) { return dynamic_cast<T*>(c) != nullptr; }))
        found.push_back(dynamic_cast<T*>(component));
    return found;
}

/// The oldest T on an active node, or null.
template <class T> T* Find() {
    const std::vector<T*> found = FindAll<T>();
    return found.empty() ? nullptr : found.front();
}

/// The active nodes with a tag, oldest first.
std::vector<Node*> FindAllWithTag(std::string_view tag);
Node* FindWithTag(std::string_view tag);

} // namespace Vorsa
