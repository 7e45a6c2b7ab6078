/*
 * Compiles a content node into a `Blueprint`. `Of` expands templates first, then `Compile` sorts
 * each entry of the node into a key of its own, a component or the children, and calls itself for
 * each child kept. An entry that is none of these is an error.
 */
#include "engine/content/Blueprint.h"

#include "engine/content/Expand.h"
#include "engine/content/Project.h"
#include "engine/content/TypeRegistry.h"

#include <fmt/format.h>

namespace Vorsa {

BOOST_DESCRIBE_ENUM(SortingLayer, Back, Middle, Front)

namespace {

using Anchors = std::array<float, 4>;

// Gives the anchors as minX, minY, maxX, maxY, where y is 1 at the top. A list is read as these
// four numbers; text must be one of the names below.
Anchors ReadAnchors(const Value& value) {
    static const std::map<std::string_view, Anchors> Named{{"center", {0.5f, 0.5f, 0.5f, 0.5f}},
                                                           {"top", {0.5f, 1, 0.5f, 1}},
                                                           {"bottom", {0.5f, 0, 0.5f, 0}},
                                                           {"left", {0, 0.5f, 0, 0.5f}},
                                                           {"right", {1, 0.5f, 1, 0.5f}},
                                                           {"topLeft", {0, 1, 0, 1}},
                                                           {"topRight", {1, 1, 1, 1}},
                                                           {"bottomLeft", {0, 0, 0, 0}},
                                                           {"bottomRight", {1, 0, 1, 0}},
                                                           {"fill", {0, 0, 1, 1}},
                                                           {"fillX", {0, 0.5f, 1, 0.5f}},
                                                           {"fillY", {0.5f, 0, 0.5f, 1}},
                                                           {"fillTop", {0, 1, 1, 1}},
                                                           {"fillBottom", {0, 0, 1, 0}},
                                                           {"fillLeft", {0, 0, 0, 1}},
                                                           {"fillRight", {1, 0, 1, 1}}};
    if (value.IsList()) return ReadAs<Anchors>(value);
    const auto found = Named.find(value.AsText());
    if (found == Named.end()) value.Fail(fmt::format("unknown anchor '{}'", value.text));
    return found->second;
}

// Each member pointer makes a function of its own, so that `Keys` can hold plain function
// pointers.
template <auto Member> void ReadKey(const Value& value, Blueprint& blueprint) {
    Read(value, blueprint.*Member, nullptr);
}

template <auto Member> void ReadPlacementKey(const Value& value, Blueprint& blueprint) {
    Read(value, blueprint.placement.*Member, nullptr);
}

void ReadAnchorKey(const Value& value, Blueprint& blueprint) {
    const auto [minX, minY, maxX, maxY] = ReadAnchors(value);
    // `fillTop`, for example, gives a minimum of (0, 1) and a maximum of (1, 1): full width along
    // the top edge.
    blueprint.placement.anchorMin = {minX, minY};
    blueprint.placement.anchorMax = {maxX, maxY};
}

Blueprint Compile(Value node) {
    // `remove` is listed only so that it is not an unknown key: by the time a child is compiled,
    // its parent has already judged it.
    static const std::map<std::string_view, void (*)(const Value&, Blueprint&)> Keys{
        {"name", ReadKey<&Blueprint::name>},
        {"tag", ReadKey<&Blueprint::tag>},
        {"active", ReadKey<&Blueprint::active>},
        {"sortingLayer", ReadKey<&Blueprint::sortingLayer>},
        {"order", ReadKey<&Blueprint::order>},
        {"pixelsPerUnit", ReadKey<&Blueprint::pixelsPerUnit>},
        {"at", ReadPlacementKey<&Placement::at>},
        {"rotation", ReadPlacementKey<&Placement::rotation>},
        {"scale", ReadPlacementKey<&Placement::scale>},
        {"size", ReadPlacementKey<&Placement::size>},
        {"pivot", ReadPlacementKey<&Placement::pivot>},
        {"anchor", ReadAnchorKey},
        {"layer", [](const Value& value, Blueprint& blueprint) { blueprint.layer = Project::ReadLayer(value); }},
        {"remove", [](const Value&, Blueprint&) {}}};

    Blueprint blueprint;
    for (Value& entry : node.items) {
        // Own keys are tried first, then component types, then `children`, so a component type
        // named like a key would never be reached.
        if (const auto key = Keys.find(entry.key); key != Keys.end()) {
            key->second(entry, blueprint);
        } else if (const ComponentType* type = PerRun<TypeRegistry>().Find(entry.key)) {
            // The entry moves into the part, so nothing may read it after this.
            blueprint.components.push_back({type, std::move(entry)});
        } else if (entry.key == "children") {
            // `remove` is read before the child is moved from. A child with `remove: true` is left
            // out together with its own children; `remove: false` keeps it.
            for (Value& child : entry.items)
                if (const Value* remove = child.Find("remove"); !remove || !ReadAs<bool>(*remove))
                    blueprint.children.push_back(Compile(std::move(child)));
        } else {
            entry.Fail(fmt::format("unknown component or key '{}'", entry.key));
        }
    }
    return blueprint;
}

} // namespace

const Blueprint& Blueprint::Of(const Value& node) {
    // `Compile` expands nothing itself, not even in children, and only the node given here is
    // cached.
    return PerRun<ContentLibrary>().Cached<Blueprint>(node, [&] { return Compile(ExpandTemplates(node)); });
}

} // namespace Vorsa
