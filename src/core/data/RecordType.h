/*
 * Builds a run-time description of a record class from its Boost.Describe data, so that other code
 * can read, write and create records without knowing their class. `Of` makes the description on
 * first use; FieldsOf and AddFields gather a reader and a writer for the public members, bases
 * included. Values travel as FieldValue: Widen brings a member into that form and Narrow takes it
 * back, clamping numbers to the member's range.
 */
#pragma once

#include "core/data/Record.h"

#include <boost/describe/bases.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

namespace Vorsa {

// The order matters: KindOf casts a position in its type list to this enumeration, and
// SqlManager.cpp uses the value as an index into its column types.
enum class FieldKind { Bool, Enum, Int32, Int64, Float, Double, Text };

/// A field's value in its widest form: flags and enumerations are integers.
using FieldValue = std::variant<int64_t, double, std::string>;

/// One field of a record type.
struct RecordField {
    std::string_view name;
    FieldKind kind;
    bool stored; ///< Has a column in the database.
    // The record must really be of the described class, because both functions cast it without a
    // check.
    FieldValue (*read)(const Record&);
    /// Takes the alternative that `read` gives. Numbers beyond the field's range, infinities too, are clamped.
    void (*write)(Record&, FieldValue);
};

/// What the database and the cloud copy know of a record type; see `Record` for how a type describes itself.
class RecordType {
public:
    template <class T> static const RecordType& Of() {
        // A function-local static gives one object per class that lives until the program ends, so
        // its address can serve as the type's identity.
        static const RecordType type(typeid(T), T::FullName, T::PrimaryKey, FieldsOf<T>(),
                                     []() -> std::shared_ptr<Record> { return std::make_shared<T>(); });
        return type;
    }

    // Matches the exact class; a derived class does not count as its base.
    bool Is(const std::type_info& type) const { return _type == type; }
    std::string_view FullName() const { return _fullName; }
    // "Vorsa.Library.Data.HashedLong" gives "HashedLong". Without a dot, `rfind` returns `npos`,
    // and adding 1 wraps to 0, which keeps the whole name.
    std::string_view TableName() const { return _fullName.substr(_fullName.rfind('.') + 1); }
    /// The type's own fields, then those of its bases.
    const std::vector<RecordField>& Fields() const { return _fields; }
    const RecordField& Key() const { return _fields[_keyIndex]; }
    std::shared_ptr<Record> Create() const { return _create(); }

private:
    using Factory = std::shared_ptr<Record> (*)();

    RecordType(const std::type_info& type, std::string_view fullName, std::string_view key,
               std::vector<RecordField> fields, Factory create);

    template <class T> static std::vector<RecordField> FieldsOf() {
        std::vector<RecordField> fields;
        AddFields<T>(fields);
        if constexpr (requires { T::Ignored; }) {
            // Ignored fields stay in the list and can still be read and written; they are just
            // marked as having no column.
            for (RecordField& field : fields)
                field.stored = std::ranges::find(T::Ignored, field.name) == std::end(T::Ignored);
        }
        return fields;
    }

    template <class T> static void AddFields(std::vector<RecordField>& fields) {
        using namespace boost::describe;
        // This lists the members that T itself declares. HashedLong declares none and gets
        // PrefName, Value and Hash through the recursion into its bases below.
        boost::mp11::mp_for_each<describe_members<T, mod_public>>([&](auto member) {
            using Member = decltype(member);
            using Value = std::remove_cvref_t<decltype(std::declval<T>().*Member::pointer)>;
            fields.push_back(
                {Member::name, KindOf<Value>(), true,
                 [](const Record& record) { return Widen(static_cast<const T&>(record).*Member::pointer); },
                 [](Record& record, FieldValue value) {
                     static_cast<T&>(record).*Member::pointer = Narrow<Value>(std::move(value));
                 }});
        });
        boost::mp11::mp_for_each<describe_bases<T, mod_public>>(
            [&](auto base) { AddFields<typename decltype(base)::type>(fields); });
    }

    template <class Value> static constexpr FieldKind KindOf() {
        // In the order of FieldKind; all enumerations share one place.
        using Kinds = boost::mp11::mp_list<bool, FieldKind, int32_t, int64_t, float, double, std::string>;
        using Index = boost::mp11::mp_find<Kinds, std::conditional_t<std::is_enum_v<Value>, FieldKind, Value>>;
        // `mp_find` returns the size of the list when the type is not in it.
        static_assert(Index::value < boost::mp11::mp_size<Kinds>::value, "A record cannot store a field of this type");
        return static_cast<FieldKind>(Index::value);
    }

    template <class Value> static FieldValue Widen(const Value& value) {
        if constexpr (std::is_same_v<Value, std::string>)
            return value;
        else if constexpr (std::is_floating_point_v<Value>)
            return static_cast<double>(value);
        else
            return static_cast<int64_t>(value);
    }

    template <class Value> static Value Narrow(FieldValue value) {
        if constexpr (std::is_same_v<Value, std::string>) {
            return std::get<std::string>(std::move(value));
        } else if constexpr (std::is_same_v<Value, bool>) {
            // Any number but 0 counts as true.
            return std::get<int64_t>(value) != 0;
        } else if constexpr (std::is_enum_v<Value>) {
            // An enumeration is clamped to its underlying type, not to its named values: 300
            // becomes 255 when that type is `uint8_t`.
            return static_cast<Value>(Narrow<std::underlying_type_t<Value>>(std::move(value)));
        } else {
            using Wide = std::conditional_t<std::is_floating_point_v<Value>, double, int64_t>;
            using Limits = std::numeric_limits<Value>;
            // An `int` field given 3000000000 becomes 2147483647. `lowest` is needed because `min`
            // of a floating-point type is its smallest positive normal number.
            return static_cast<Value>(std::clamp<Wide>(std::get<Wide>(value), Limits::lowest(), Limits::max()));
        }
    }

    const std::type_info& _type;
    // A view, so the text must outlive the description; FullName is a static array.
    std::string_view _fullName;
    // Must stay declared before `_keyIndex`, whose initializer searches this vector, since members
    // are initialized in the order of declaration.
    std::vector<RecordField> _fields;
    size_t _keyIndex;
    Factory _create;
};

} // namespace Vorsa
