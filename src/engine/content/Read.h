#pragma once

#include "engine/content/Config.h"
#include "engine/content/ContentLibrary.h"
#include "engine/math/Color.h"
#include "engine/scene/Node.h"

#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <array>
#include <concepts>
#include <span>
#include <string_view>

// Reading typed fields from content. A new field type needs one more overload of `Read` in this namespace, declared
// in the type's own header. `origin` is the node that references start from; configuration files have none.

namespace Vorsa {

class Template;

void Read(const Value& value, bool& out, Node* origin);
void Read(const Value& value, int& out, Node* origin);
void Read(const Value& value, int64_t& out, Node* origin);
void Read(const Value& value, float& out, Node* origin);
void Read(const Value& value, double& out, Node* origin);
void Read(const Value& value, std::string& out, Node* origin);
void Read(const Value& value, glm::vec2& out, Node* origin);
void Read(const Value& value, Color& out, Node* origin);
void Read(const Value& value, Template& out, Node* origin);
void Read(const Value& value, Ref<Node>& out, Node* origin);
/// Keeps the value as it is, for a reader that comes later.
void Read(const Value& value, const Value*& out, Node* origin);

[[noreturn]] void FailUnknown(const Value& where, std::string_view what, std::string_view name,
                              const std::type_info& type);

template <class T> T ReadAs(const Value& value, Node* origin = nullptr) {
    T result{};
    Read(value, result, origin);
    return result;
}

template <class T>
requires boost::describe::has_describe_enumerators<T>::value void Read(const Value& value, T& out, Node*) {
    bool known = false;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto enumerator) {
        if (value.AsText() != enumerator.name) return;
        out = enumerator.value;
        known = true;
    });
    if (!known) FailUnknown(value, "value", value.text, typeid(T));
}

/// Fills the described members that the map names, inherited ones too, and leaves the others as they are.
template <class T> void ReadMembers(const Value& map, T& out, Node* origin) {
    using namespace boost::describe;
    for (const Value& entry : map.AsMap()) {
        bool known = false;
        boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited>>([&](auto member) {
            if (entry.key != member.name) return;
            Read(entry, out.*member.pointer, origin);
            known = true;
        });
        if (!known) FailUnknown(entry, "field", entry.key, typeid(T));
    }
}

template <class T>
requires boost::describe::has_describe_members<T>::value void Read(const Value& value, T& out, Node* origin) {
    ReadMembers(value, out, origin);
}

template <class T> void Read(const Value& value, std::optional<T>& out, Node* origin) {
    out.reset();
    if (!value.IsNone()) Read(value, out.emplace(), origin);
}

template <class T> void Read(const Value& value, std::vector<T>& out, Node* origin) {
    out.clear();
    for (const Value& item : value.AsList()) out.push_back(ReadAs<T>(item, origin));
}

template <class T, size_t Count> void Read(const Value& value, std::array<T, Count>& out, Node* origin) {
    if (value.AsList().size() != Count) value.Fail("expected a list of " + std::to_string(Count));
    for (size_t i = 0; i < Count; ++i) Read(value.items[i], out[i], origin);
}

template <class Key, class T, class Less> void Read(const Value& value, std::map<Key, T, Less>& out, Node* origin) {
    out.clear();
    for (const Value& entry : value.AsMap()) {
        const Value key{Value::Kind::Text, entry.line, entry.file, {}, entry.key, {}};
        Read(entry, out[ReadAs<Key>(key)], origin);
    }
}

template <class T> void Read(const Value& value, Ref<T>& out, Node* origin) {
    const auto node = ReadAs<Ref<Node>>(value, origin);
    out = node ? node->template Get<T>() : nullptr;
    if (node && !out) FailUnknown(value, "component on", value.text, typeid(T));
}

/// A configuration map with its `from:` chain resolved: its own entries replace the inherited ones.
const Value& WithInheritedEntries(const Value& map);

/// Fails at `map` unless `entries`, its entries with the inherited ones, give every one of the fields, and none of them
/// empty. The library has already refused an empty file.
void CheckConfigEntries(const Value& map, const Value& entries, std::span<const char* const> required,
                        const std::type_info& type);

/// Whether each of the names is one of the type's described members, inherited ones too.
template <class T> consteval bool AreMembers(std::span<const char* const> names) {
    using namespace boost::describe;
    for (const std::string_view name : names) {
        bool known = false;
        boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited>>(
            [&](auto member) { known = known || name == member.name; });
        if (!known) return false;
    }
    return true;
}

/// A configuration type names the fields that the rules cannot do without in `static constexpr std::array Required`.
template <class T> const T& ConfigFrom(const Value& map) {
    return PerRun<ContentLibrary>().Cached<T>(map, [&] {
        const Value& entries = WithInheritedEntries(map);
        T config = ReadAs<T>(entries);
        if constexpr (requires { T::Required; }) {
            // A name that repeats a member's wrongly would never be found in any file.
            static_assert(AreMembers<T>(T::Required), "a required field is none of the type's described members");
            CheckConfigEntries(map, entries, T::Required, typeid(T));
        } else
            CheckConfigEntries(map, entries, {}, typeid(T));
        return config;
    });
}

template <class T> void Read(const Value& value, Config<T>& out, Node*) {
    if (value.IsNone())
        out = {};
    else
        out = &ConfigFrom<T>(value.IsText() ? PerRun<ContentLibrary>().FileNamedBy(value) : value);
}

/// The configuration object of a file, such as "Config/Links"; it stays valid for the run.
template <class T> const T& LoadConfig(std::string_view name) {
    return ConfigFrom<T>(PerRun<ContentLibrary>().File(name));
}

} // namespace Vorsa
