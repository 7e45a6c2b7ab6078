/*
 * Keeps the values in a plain list with each key held once, searched from the front by comparing
 * texts.
 */
#include "core/messages/Bundle.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Vorsa {

void Bundle::Put(std::string_view key, std::any value) {
    for (auto& [name, held] : _values) {
        if (name == key) {
            held = std::move(value);
            return;
        }
    }
    _values.emplace_back(key, std::move(value));
}

// The pointer holds until the next `Put`, which may replace the value or move the list.
const std::any* Bundle::Find(std::string_view key) const {
    for (const auto& [name, held] : _values) {
        if (name == key) return &held;
    }
    return nullptr;
}

void Bundle::RefuseType(std::string_view key) {
    throw std::logic_error(fmt::format("The value \"{}\" of a bundle is read as the wrong type", key));
}

} // namespace Vorsa
