#pragma once

#include "engine/scene/Errors.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Vorsa {

/// A fault in a content file; the message starts with the file and line. Like any `FatalError` it ends the game, also
/// when a callback meets it in the middle of play.
class ContentError : public FatalError {
public:
    using FatalError::FatalError;
};

/// A piece of a parsed content file that remembers where it was written.
struct Value {
    enum class Kind : uint8_t { Nothing, Text, List, Map };

    /// `file` is the name to give in errors.
    static Value Parse(const std::string& yaml, const std::string& file);

    bool IsText() const { return kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }
    /// Left empty, or written as `none`.
    bool IsNone() const { return kind == Kind::Nothing || (IsText() && text == "none"); }

    /// These fail on a value of another kind. A value left empty passes for an empty text, list or map.
    const std::string& AsText() const;
    const std::vector<Value>& AsList() const;
    /// The entries, in the order written; each carries its `key`.
    const std::vector<Value>& AsMap() const;

    /// The entry of a map, or null.
    const Value* Find(std::string_view name) const;
    Value* Find(std::string_view name);
    /// The entry of a map; a missing one is an error.
    const Value& operator[](std::string_view name) const;
    /// Replaces the map's entry of the same key, or adds it.
    void Set(Value entry);
    void Erase(std::string_view name);

    [[noreturn]] void Fail(std::string_view message) const;

    Kind kind = Kind::Nothing;
    int line = 0;
    std::shared_ptr<const std::string> file;
    /// Its name in the map that holds it.
    std::string key;
    std::string text;
    std::vector<Value> items;
};

} // namespace Vorsa
