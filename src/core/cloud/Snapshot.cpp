/*
 * Turns the saved records into JSON text and back, guided by the field lists of the record types.
 * The text is JSON twice over: each table is an array dumped to a string, and that string is a
 * member of the outer object. Reading therefore parses once for the object and once more for each
 * table, with the nesting check before each parse. Any error leaves as an exception before data is
 * returned, so the caller gets a complete result or none.
 */
#include "core/cloud/Snapshot.h"

#include "core/data/RecordType.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <optional>

namespace Vorsa::Snapshot {

namespace {

using Json = nlohmann::ordered_json;

/// A snapshot nests two deep. The limit keeps a hostile text from exhausting the stack.
constexpr int DeepestNesting = 16;

// Bytes that are not valid UTF-8 become the replacement character; the library's default would
// throw and lose the whole save for one bad string.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

/// Looked at before the text is parsed: the parser's own depth callback costs time in proportion to the rows before
/// each one, so that a large copy took minutes.
void CheckNesting(std::string_view text) {
    int depth = 0;
    // Brackets inside strings must not count, since the outer text carries whole tables as
    // strings.
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Steps over the escaped character, so that in "a\"[" the inner quote does not end the
            // string and the bracket is not counted.
            if (c == '\\') ++i;
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The sixteenth open bracket is still accepted and the seventeenth throws.
            if (++depth > DeepestNesting) throw Error("it is nested too deeply");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

Json Parse(std::string_view text) {
    CheckNesting(text);
    // The last argument makes the parser return a discarded value on bad input instead of
    // throwing, so callers see only this namespace's Error.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) throw Error("it is not valid JSON");
    return json;
}

Json WriteValue(const RecordField& field, const Record& record) {
    const FieldValue value = field.read(record);
    // NaN is written as 0 and an infinity as the largest finite double, with its sign kept.
    // Otherwise the library would write null, which ReadValue refuses for a number.
    if (const auto* number = std::get_if<double>(&value)) // JSON has neither infinities nor NaN.
        return std::isnan(*number) ? 0 : std::clamp(*number, -DBL_MAX, DBL_MAX);
    // A Bool travels as a whole number in FieldValue but is written as true or false, the only
    // form in which ReadValue accepts it.
    if (const auto* whole = std::get_if<int64_t>(&value))
        return field.kind == FieldKind::Bool ? Json(*whole != 0) : Json(*whole);
    return std::get<std::string>(value);
}

template <class Integer> std::optional<FieldValue> ReadInteger(const Json& json) {
    // The unsigned case is tested apart, because a number above the signed range would wrap if it
    // were read as int64_t. For Int32, 2147483647 fits and 2147483648 does not; 5.0 is refused, as
    // it is not an integer in JSON.
    const bool fits = json.is_number_unsigned()
                          ? std::in_range<Integer>(json.get<uint64_t>())
                          : json.is_number_integer() && std::in_range<Integer>(json.get<int64_t>());
    return fits ? std::optional<FieldValue>(json.get<int64_t>()) : std::nullopt;
}

std::optional<FieldValue> ReadValue(FieldKind kind, const Json& json) {
    switch (kind) {
    case FieldKind::Enum:
    case FieldKind::Int32: return ReadInteger<int32_t>(json);
    case FieldKind::Int64: return ReadInteger<int64_t>(json);
    case FieldKind::Bool:
        if (json.is_boolean()) return int64_t{json.get<bool>()};
        break;
    case FieldKind::Float:
    case FieldKind::Double:
        // Whole numbers are accepted too, so 3 is read as 3.0.
        if (json.is_number()) return json.get<double>();
        break;
    case FieldKind::Text:
        // A null is read as empty text.
        if (json.is_string() || json.is_null()) return json.is_null() ? "" : json.get<std::string>();
        break;
    }
    return std::nullopt;
}

std::shared_ptr<Record> ReadRow(const RecordType& type, const Json& row) {
    if (!row.is_object()) throw Error(fmt::format("a row of {} is not an object", type.TableName()));

    auto record = type.Create();
    for (const RecordField& field : type.Fields()) {
        const auto member = row.find(std::string(field.name));
        // The record keeps the value that Create gave it.
        if (member == row.end()) continue;
        auto value = ReadValue(field.kind, *member);
        if (!value) throw Error(fmt::format("{}.{} has a value of the wrong type", type.TableName(), field.name));
        field.write(*record, std::move(*value));
    }
    return record;
}

RecordSet ReadRows(const RecordType& type, const Json& member) {
    // A member that is not a string becomes a null value here, so it fails the array check below
    // with the same error as a string of something else.
    const Json rows = member.is_string() ? Parse(member.get_ref<const std::string&>()) : Json();
    if (!rows.is_array()) throw Error(fmt::format("{} is not the text of an array", type.TableName()));

    RecordSet set{&type, {}};
    for (const Json& row : rows) set.records.push_back(ReadRow(type, row));
    return set;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // The characters are compared as unsigned because tolower is undefined for negative values
    // other than EOF.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

std::string Write(const SavedData& data, int64_t utcTicks) {
    Json snapshot = Json::object();
    for (const auto& [type, records] : data) {
        Json rows = Json::array();
        for (const auto& record : records) {
            // The reference stays valid while the row is filled, because rows does not grow again
            // until the next record.
            Json& row = rows.emplace_back(Json::object());
            for (const RecordField& field : type->Fields()) row[std::string(field.name)] = WriteValue(field, *record);
        }
        // Dumping the rows first makes the member a string, so a table with one row looks like
        // "[{\"field\":1}]" in the final text. A type without records still gets its "[]", which
        // Read needs to find the table.
        snapshot[std::string(type->FullName())] = Dump(rows);
    }
    // The time is stored as a string of digits. Read does not use it: it passes over members that
    // match no known type.
    snapshot[SAVING_DATA_TIME_KEY] = std::to_string(utcTicks);
    return Dump(snapshot);
}

SavedData Read(std::string_view text, const RecordTypes& knownTypes) {
    const Json snapshot = Parse(text);
    if (!snapshot.is_object()) throw Error("it is not a JSON object");

    SavedData data;
    for (const auto& member : snapshot.items()) {
        // The tables come out in the order of the text, not in that of knownTypes.
        for (const RecordType* type : knownTypes) {
            if (EqualIgnoringCase(type->FullName(), member.key())) data.push_back(ReadRows(*type, member.value()));
        }
    }
    // The game writes every table, so a copy that lacks one has been cut or edited, and would wipe that table.
    for (const RecordType* type : knownTypes) {
        // The search compares type pointers, so a table counts as present even when its array is
        // empty.
        if (std::ranges::find(data, type, &RecordSet::type) == data.end())
            throw Error(fmt::format("it lacks the table {}", type->TableName()));
    }
    // Every game holds rows, so a copy without any would only wipe the game that it replaces.
    if (std::ranges::all_of(data, [](const RecordSet& set) { return set.records.empty(); }))
        throw Error("it holds no saved game");
    return data;
}

} // namespace Vorsa::Snapshot
