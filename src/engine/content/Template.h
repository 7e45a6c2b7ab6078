#pragma once

#include "engine/scene/Node.h"

namespace Vorsa {

struct Value;

/// A tree of nodes in content, to be copied at run time. As a field it is a file's name or a node written in place.
class Template {
public:
    Template() = default;
    /// By file name, such as "Dialogs/dialog_settings". The file is read when the first copy is made.
    explicit Template(std::string name) : _name(std::move(name)) {}
    /// From a value of the content library.
    explicit Template(const Value& node) : _inPlace(&node) {}

    explicit operator bool() const { return _inPlace || !_name.empty(); }

    /// Makes a copy as the parent's last child, or at the top of the scene. If the copy is active there, its
    /// components are created and enabled before this returns.
    Node& Instantiate(Node* parent = nullptr) const;
    /// Makes a copy and gives the T on its root.
    template <class T> T& Instantiate(Node* parent = nullptr) const { return Instantiate(parent).Require<T>(); }
    /// Makes a copy that is switched off, so that it can be set up before any of its steps runs.
    Node& InstantiateInactive(Node* parent = nullptr) const;

private:
    const Blueprint& GetBlueprint() const;

    std::string _name;
    const Value* _inPlace = nullptr;
};

/// A new copy of a node as its content file describes it, with the original's present placement and switch.
Node& Duplicate(const Node& original, Node* parent);

} // namespace Vorsa
