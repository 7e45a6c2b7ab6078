#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Vorsa {

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// A hash map by text whose `find` takes a `string_view` without making a string of it.
template <class Value> using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

} // namespace Vorsa
