#pragma once

#include "core/data/Record.h"

#include <cstdint>
#include <string>

namespace Vorsa {

/// A named value with a check sum, which gives away a save that was edited by hand.
template <class T> struct HashedData : Record {
    static constexpr char PrimaryKey[] = "PrefName";

    std::string PrefName;
    T Value{};
    std::string Hash;

    bool IsDefault() const { return Value == T{}; }
    void Reset() {
        Value = T{};
        Hash.clear();
    }

    /// The value as it is stored and hashed.
    std::string GetValueText() const;
    std::string GetStringForHash() const { return PrefName + GetValueText(); }
    /// The MD5 of `GetStringForHash` in lower-case hexadecimal; empty for an empty text.
    std::string GetHash() const;

    BOOST_DESCRIBE_CLASS(HashedData, (Record), (PrefName, Value, Hash), (), ())
};

struct HashedLong : HashedData<int64_t> {
    static constexpr char FullName[] = "Vorsa.Library.Data.HashedLong";
};
BOOST_DESCRIBE_STRUCT(HashedLong, (HashedData<int64_t>), ())

struct HashedString : HashedData<std::string> {
    static constexpr char FullName[] = "Vorsa.Library.Data.HashedString";
};
BOOST_DESCRIBE_STRUCT(HashedString, (HashedData<std::string>), ())

struct HashedDouble : HashedData<double> {
    static constexpr char FullName[] = "Vorsa.Library.Data.HashedDouble";
};
BOOST_DESCRIBE_STRUCT(HashedDouble, (HashedData<double>), ())

} // namespace Vorsa
