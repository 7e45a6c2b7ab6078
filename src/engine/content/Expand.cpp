/*
 * Turns a node that builds on other files into one self-contained tree. Parameters are put in
 * first, then `from` is followed to its file, which goes through the same steps, and last the
 * node's own entries are merged over what came back. Merging calls back into expansion for
 * children, so the functions recurse through each other and pass the nesting count along. They
 * work on copies, which leaves the library's parsed files unchanged.
 */
#include "engine/content/Expand.h"

#include "engine/content/ContentLibrary.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace Vorsa {
namespace {

// Counts links of `from`, not depth in the tree: plain children are expanded at their parent's
// count.
constexpr int MaxNesting = 32;

Value Expand(const Value& node, int nesting);
void Merge(Value& base, const Value& over, int nesting);

// Replaces only a text that is a parameter's name as a whole: with `title: Hello`, `$title`
// becomes `Hello`, while `My $title` stays. A name that is not among the parameters is left as it
// stands. Children are handled before the value itself, so an argument just put in is not searched
// again.
void Substitute(Value& value, const Value& params) {
    for (Value& item : value.items) Substitute(item, params);
    if (!value.IsText() || !value.text.starts_with('$')) return;
    if (const Value* argument = params.Find(std::string_view(value.text).substr(1))) {
        // The argument carries its parameter's name as key; without this the entry would be
        // renamed to that.
        std::string key = std::move(value.key);
        value = *argument;
        value.key = std::move(key);
    }
}

// The entries of `params` are both the declared names and their defaults, which the arguments then
// replace.
Value ExpandWith(Value node, const Value* arguments, int nesting) {
    Value params = node.Find("params") ? node["params"] : Value();
    node.Erase("params");
    if (arguments) {
        for (const Value& argument : arguments->AsMap()) {
            if (!params.Find(argument.key))
                argument.Fail(fmt::format("the template has no parameter '{}'", argument.key));
            params.Set(argument);
        }
    }
    // Comes before `Expand`, so a parameter may also stand in the node's own `from` or `with`.
    if (!params.items.empty()) Substitute(node, params);
    return Expand(node, nesting);
}

Value Expand(const Value& node, int nesting) {
    if (nesting > MaxNesting) node.Fail("this template contains itself");
    Value result{Value::Kind::Map, node.line, node.file, {}, {}, {}};
    if (const Value* from = node.Find("from"))
        result = ExpandWith(PerRun<ContentLibrary>().FileNamedBy(*from), node.Find("with"), nesting + 1);
    Merge(result, node, nesting);
    return result;
}

struct Place {
    std::vector<Value>* siblings = nullptr;
    size_t index = 0;
};

/// Looks among the first `count` children, and below them for a path with slashes.
Place Locate(Value& parent, std::string_view path, size_t count) {
    Value* children = parent.Find("children");
    if (!children) return {};
    const size_t slash = path.find('/');
    // For `Panel/Title` this finds `Panel` among the first `count` children, then `Title` among
    // all of that one's children. The first child with a matching name decides; a later one of the
    // same name is not tried.
    for (size_t i = 0; i < std::min(count, children->items.size()); ++i) {
        const Value* name = children->items[i].Find("name");
        if (!name || name->text != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return {&children->items, i};
        return Locate(children->items[i], path.substr(slash + 1), SIZE_MAX);
    }
    return {};
}

void Override(Place place, const Value& child, int nesting) {
    Value& target = (*place.siblings)[place.index];
    // The child's name may be a path such as `Panel/Title`, which would otherwise replace the
    // plain `Title`.
    Value name = target["name"];
    // A child with its own `from` replaces the inherited one entirely but keeps its place among
    // the siblings.
    if (child.Find("from"))
        target = Expand(child, nesting);
    else
        Merge(target, child, nesting);
    target.Set(std::move(name));
}

void MergeChildren(Value& base, const Value& children, int nesting) {
    if (!base.Find("children")) base.Set({Value::Kind::List, children.line, children.file, "children", {}, {}});
    // Only inherited children can be overridden, so that new siblings may share a name.
    const size_t inherited = base["children"].items.size();
    for (const Value& child : children.AsList()) {
        const Value* name = child.Find("name");
        if (const Place place = name ? Locate(base, name->AsText(), inherited) : Place(); place.siblings)
            Override(place, child, nesting);
        else if (name && name->text.find('/') != std::string::npos)
            child.Fail(fmt::format("the template has no child '{}'", name->text));
        else
            base.Find("children")->items.push_back(Expand(child, nesting));
    }
}

// Merges one level deep: `{b: 3}` over an inherited `{a: 1, b: 2}` gives `{a: 1, b: 3}`. A text
// that means none removes the component.
void MergeComponent(Value& base, const Value& component) {
    Value* existing = base.Find(component.key);
    if (component.IsText() && component.IsNone())
        base.Erase(component.key);
    else if (!existing)
        base.Set(component);
    else
        for (const Value& field : component.AsMap()) existing->Set(field);
}

void Merge(Value& base, const Value& over, int nesting) {
    if (over.Find("with") && !over.Find("from")) over.Fail("'with' needs a 'from' beside it");
    // A key that starts with a capital is a component; other keys replace the inherited entry
    // whole. `from` and `with` have been used by now and are left out.
    for (const Value& entry : over.AsMap()) {
        if (entry.key == "children")
            MergeChildren(base, entry, nesting);
        else if (std::isupper(static_cast<unsigned char>(entry.key[0])))
            MergeComponent(base, entry);
        else if (entry.key != "from" && entry.key != "with")
            base.Set(entry);
    }
}

} // namespace

Value ExpandTemplates(const Value& node) { return ExpandWith(node, nullptr, 0); }

} // namespace Vorsa
