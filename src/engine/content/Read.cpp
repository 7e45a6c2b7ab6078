/*
 * Converts parsed values into typed fields, and prepares configuration maps for that by resolving
 * inheritance and checking required entries. Readers report bad input through `Fail` on the value
 * concerned. Templates and raw values keep the address of what they were read from, so that value
 * must outlive them.
 */
#include "engine/content/Read.h"

#include "engine/content/Template.h"
#include "engine/scene/TypeName.h"

#include <fmt/format.h>

#include <charconv>

namespace Vorsa {
namespace {

// The number must take up the whole text: `12px` stops at the `p` and is refused, as is a number
// too large for its type.
template <class Number> void ReadNumber(const Value& value, Number& out, std::string_view expected) {
    const std::string& text = value.AsText();
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    if (result.ec != std::errc() || result.ptr != end) value.Fail(fmt::format("'{}' is not {}", text, expected));
}

} // namespace

void Read(const Value& value, bool& out, Node*) {
    out = value.AsText() == "true";
    if (!out && value.text != "false") value.Fail("expected true or false");
}

void Read(const Value& value, int& out, Node*) { ReadNumber(value, out, "a whole number"); }
void Read(const Value& value, int64_t& out, Node*) { ReadNumber(value, out, "a whole number"); }
void Read(const Value& value, float& out, Node*) { ReadNumber(value, out, "a number"); }
void Read(const Value& value, double& out, Node*) { ReadNumber(value, out, "a number"); }
void Read(const Value& value, std::string& out, Node*) { out = value.AsText(); }
void Read(const Value& value, const Value*& out, Node*) { out = &value; }

// A single number fills both parts: `2` gives (2, 2), and a list of 1 and 3 gives (1, 3).
void Read(const Value& value, glm::vec2& out, Node*) {
    if (value.IsText()) {
        out = glm::vec2(ReadAs<float>(value));
    } else {
        const auto [x, y] = ReadAs<std::array<float, 2>>(value);
        out = {x, y};
    }
}

void Read(const Value& value, Color& out, Node*) {
    const auto color = Color::Parse(value.AsText());
    if (!color) value.Fail("expected a colour in quotes, \"#rrggbb\" or \"#rrggbbaa\"");
    out = *color;
}

// A map is a node written in place; text must name a file that exists, which is checked here
// although it is read later.
void Read(const Value& value, Template& out, Node*) {
    if (value.IsNone())
        out = {};
    else if (value.IsMap())
        out = Template(value);
    else if (PerRun<ContentLibrary>().Exists(value.AsText()))
        out = Template(value.text);
    else
        value.Fail(fmt::format("unknown template '{}'", value.text));
}

void Read(const Value& value, Ref<Node>& out, Node* origin) {
    out = nullptr;
    if (value.IsNone()) return;
    // Without an origin, as in configuration files, any reference other than none fails below.
    if (origin) out = origin->Find(value.AsText());
    if (!out) value.Fail(fmt::format("no node at '{}'", value.text));
}

void FailUnknown(const Value& where, std::string_view what, std::string_view name, const std::type_info& type) {
    where.Fail(fmt::format("{}: no such {} '{}'", TypeName(type), what, name));
}

// Merges recursively, starting from the furthest ancestor. Entries are replaced whole, so a nested
// map does not keep inherited parts. The merged map is cached rather than returned by value
// because fields may keep pointers into it.
const Value& WithInheritedEntries(const Value& map) {
    const Value* from = map.Find("from");
    ContentLibrary& library = PerRun<ContentLibrary>();
    return library.Cached<Value>(map, [&] {
        // A `from` that does not start with `Config/` stays an ordinary entry.
        if (!from || !from->text.starts_with("Config/")) return map;
        Value merged = WithInheritedEntries(library.FileNamedBy(*from));
        // Faults of the map as a whole should point to the inheriting file, not to the one it
        // builds on.
        merged.file = map.file;
        merged.line = map.line;
        for (const Value& entry : map.items)
            if (&entry != from) merged.Set(entry);
        return merged;
    });
}

// A missing field is reported at the map, an empty one at the entry itself, which may be an
// inherited one.
void CheckConfigEntries(const Value& map, const Value& entries, std::span<const char* const> required,
                        const std::type_info& type) {
    const Value* from = map.Find("from");
    for (const std::string_view field : required) {
        const Value* entry = entries.Find(field);
        if (!entry)
            map.Fail(fmt::format("{}: '{}' is missing{}", TypeName(type), field,
                                 from ? fmt::format(", here and in {}", from->text) : ""));
        if (entry->IsNone() || ((entry->IsList() || entry->IsMap()) && entry->items.empty()))
            entry->Fail(fmt::format("{}: '{}' is empty", TypeName(type), field));
    }
}

} // namespace Vorsa
