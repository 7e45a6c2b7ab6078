#include "engine/content/Value.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>

namespace Vorsa {
namespace {

/// The largest content file holds under a thousand values; aliases may repeat parts of a file up to this many in all.
constexpr size_t MostValues = 100'000;

/// Each alias is copied where it is used, so a damaged file could hold itself or grow beyond any memory.
class Converter {
public:
    explicit Converter(const std::string& file) : _file(std::make_shared<const std::string>(file)) {}

    /// An alias has the line of the value that it stands for; `usedAt` is the line of the list or key that holds it.
    Value Convert(const YAML::Node& node, int usedAt) {
        Value value;
        value.file = _file;
        value.line = node.Mark().line + 1;
        if (++_count > MostValues)
            value.Fail(fmt::format("aliases make the file more than {} values long", MostValues));
        if (node.IsScalar()) {
            value.kind = Value::Kind::Text;
            value.text = node.Scalar();
            return value;
        }
        if (!node.IsSequence() && !node.IsMap()) return value;
        if (std::ranges::any_of(_open, [&](const YAML::Node& outer) { return outer.is(node); })) {
            value.line = usedAt;
            value.Fail("an alias stands for a value that holds it");
        }
        _open.push_back(node);
        value.items.reserve(node.size());
        if (node.IsSequence()) {
            value.kind = Value::Kind::List;
            for (const YAML::Node& item : node) value.items.push_back(Convert(item, value.line));
        } else {
            value.kind = Value::Kind::Map;
            for (const auto& pair : node) {
                const int line = pair.first.Mark().line + 1;
                Value entry = Convert(pair.second, line);
                entry.key = pair.first.Scalar();
                entry.line = line;
                if (value.Find(entry.key)) entry.Fail(fmt::format("'{}' is written twice", entry.key));
                value.items.push_back(std::move(entry));
            }
        }
        _open.pop_back();
        return value;
    }

private:
    std::shared_ptr<const std::string> _file;
    size_t _count = 0;
    /// The lists and maps being converted, from the outermost.
    std::vector<YAML::Node> _open;
};

} // namespace

Value Value::Parse(const std::string& yaml, const std::string& file) {
    try {
        return Converter(file).Convert(YAML::Load(yaml), 1);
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
