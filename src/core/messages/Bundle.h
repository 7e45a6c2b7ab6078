#pragma once

#include "core/data/Record.h"

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vorsa {

/// The values that travel with a message, by key.
///
/// No number is converted: what was set as `int64_t` must be read as `int64_t`. Texts are read as `std::string`.
/// A `shared_ptr` to a record may be read as a pointer to any class of that record.
class Bundle {
public:
    /// Replaces any earlier value under the key. Calls chain.
    template <class T> Bundle& Set(std::string_view key, T value) {
        if constexpr (IsRecordPointer<T>)
            Put(key, std::shared_ptr<Record>(std::move(value)));
        else if constexpr (std::is_convertible_v<T, std::string_view>)
            Put(key, std::string(std::move(value)));
        else
            Put(key, std::move(value));
        return *this;
    }

    /// The type's default for a missing key. Throws `std::logic_error` when the value is of another type.
    template <class T> T Get(std::string_view key) const {
        const std::any* held = Find(key);
        if (!held) return T{};
        if constexpr (IsRecordPointer<T>) {
            if (const auto* record = std::any_cast<std::shared_ptr<Record>>(held)) {
                if (T cast = std::dynamic_pointer_cast<typename T::element_type>(*record); cast || !*record)
                    return cast;
            }
        } else if (const T* value = std::any_cast<T>(held)) {
            return *value;
        }
        RefuseType(key);
    }

private:
    template <class T> static constexpr bool IsRecordPointer = std::is_convertible_v<T, std::shared_ptr<Record>>;

    void Put(std::string_view key, std::any value);
    const std::any* Find(std::string_view key) const;
    [[noreturn]] static void RefuseType(std::string_view key);

    std::vector<std::pair<std::string, std::any>> _values;
};

} // namespace Vorsa
