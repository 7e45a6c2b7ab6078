#include "engine/content/Value.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>

namespace Vorsa {
namespace {

Value Convert(const YAML::Node& node, const std::shared_ptr<const std::string>& file) {
    Value value;
    value.file = file;
    value.line = node.Mark().line + 1;
    value.items.reserve(node.size());
    if (node.IsScalar()) {
        value.kind = Value::Kind::Text;
        value.text = node.Scalar();
    } else if (node.IsSequence()) {
        value.kind = Value::Kind::List;
        for (const YAML::Node& item : node) value.items.push_back(Convert(item, file));
    } else if (node.IsMap()) {
        value.kind = Value::Kind::Map;
        for (const auto& pair : node) {
            Value entry = Convert(pair.second, file);
            entry.key = pair.first.Scalar();
            entry.line = pair.first.Mark().line + 1;
            if (value.Find(entry.key)) entry.Fail(fmt::format("'{}' is written twice", entry.key));
            value.items.push_back(std::move(entry));
        }
    }
    return value;
}

} // namespace

Value Value::Parse(const std::string& yaml, const std::string& file) {
    try {
        return Convert(YAML::Load(yaml), std::make_shared<const std::string>(file));
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
}

const std::string& Value::AsText() const {
    if (IsList() || IsMap()) Fail("expected a single value");
    return text;
}

const std::vector<Value>& Value::AsList() const {
    if (!IsList() && !IsNone()) Fail("expected a list");
    return items;
}

const std::vector<Value>& Value::AsMap() const {
    if (!IsMap() && !IsNone()) Fail("expected a map");
    return items;
}

const Value* Value::Find(std::string_view name) const {
    const auto found = std::ranges::find(items, name, &Value::key);
    return found == items.end() ? nullptr : &*found;
}

Value* Value::Find(std::string_view name) {
    const auto found = std::ranges::find(items, name, &Value::key);
    return found == items.end() ? nullptr : &*found;
}

const Value& Value::operator[](std::string_view name) const {
    const Value* entry = Find(name);
    if (!entry) Fail(fmt::format("'{}' is missing", name));
    return *entry;
}

void Value::Set(Value entry) {
    kind = Kind::Map;
    if (Value* existing = Find(entry.key))
        *existing = std::move(entry);
    else
        items.push_back(std::move(entry));
}

void Value::Erase(std::string_view name) {
    std::erase_if(items, [name](const Value& entry) { return entry.key == name; });
}

void Value::Fail(std::string_view message) const {
    // An empty file has no line.
    if (line < 1) throw ContentError(fmt::format("{}: {}", file ? *file : "?", message));
    throw ContentError(fmt::format("{}:{}: {}", file ? *file : "?", line, message));
}

} // namespace Vorsa
