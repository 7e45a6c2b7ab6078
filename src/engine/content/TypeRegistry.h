#pragma once

#include "engine/content/Read.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeName.h"

namespace Vorsa {

/// How to make one type of component and fill its fields.
struct ComponentType {
    std::unique_ptr<Component> (*create)();
    void (*read)(const Value& fields, Component& component);
};

/// The types that content files may name. Reached as `PerRun<TypeRegistry>()`.
class TypeRegistry {
public:
    /// Checks one file by loading it.
    using FileCheck = void (*)(std::string_view name);

    /// Adds components under their class names.
    template <class... Types> void Add() { (_components.emplace(TypeName(typeid(Types)), TypeOf<Types>()), ...); }

    /// Says that the files whose names start so hold a T. Needed only for files that code loads by name, so that the
    /// content test can check them; a file that a `Config<T>` field names is checked through that field.
    template <class T> void AddConfig(std::string prefix) {
        AddFileCheck(std::move(prefix), [](std::string_view name) { LoadConfig<T>(name); });
    }
    void AddFileCheck(std::string prefix, FileCheck check) { _fileChecks.emplace(std::move(prefix), check); }
    const std::map<std::string, FileCheck>& FileChecks() const { return _fileChecks; }

    const ComponentType* Find(std::string_view name) const {
        const auto found = _components.find(name);
        return found == _components.end() ? nullptr : &found->second;
    }

private:
    template <class T> static ComponentType TypeOf() {
        // A component without fields of its own need not describe itself.
        using Described = std::conditional_t<boost::describe::has_describe_members<T>::value, T, Component>;
        return {[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                [](const Value& fields, Component& component) {
                    ReadMembers(fields, static_cast<Described&>(component), &component.GetNode());
                }};
    }

    std::map<std::string, ComponentType, std::less<>> _components;
    std::map<std::string, FileCheck> _fileChecks;
};

} // namespace Vorsa
