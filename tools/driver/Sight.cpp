/*
 * Takes stock of the screen and finds points where a finger gets through. Everything lists the
 * graphics first and the listeners after them, and Matching and FirstTappable search that list by
 * name. Reach then probes a thing with hit tests, because being listed does not mean being
 * uncovered. A Thing points at a live node without owning it, so a list is good only as long as
 * its nodes are.
 */
#include "driver/Sight.h"

#include "engine/input/Input.h"
#include "engine/render/Label.h"
#include "engine/render/VisualList.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <ranges>

namespace Vorsa::Sight {
namespace {

constexpr float FaintestAlpha = 0.05f;

Affine ToScreen(const VisualList::Item& item) { return item.state.view * item.visual->GetNode().Transform(); }

glm::vec2 UnclippedSize(const VisualList::Item& item, const Rect& area) { return (ToScreen(item) * area).Size(); }

void AddGraphics(std::vector<Thing>& things) {
    VisualList visuals;
    for (const VisualList::Item* item : visuals.Collect(VisualList::Wanted::Graphics)) {
        const Graphic& graphic = *item->visual->AsGraphic();
        const Rect drawn = graphic.DrawnArea().value_or(Rect());
        const Rect area = item->OnScreen(drawn);
        // The two alphas multiply: a graphic at 0.2 under a tint of 0.2 comes to 0.04 and is left
        // out.
        if (area.IsEmpty() || item->state.tint.a * graphic.color.a < FaintestAlpha) continue;
        const glm::vec2 size = UnclippedSize(*item, drawn);
        if (const auto* label = dynamic_cast<const Label*>(&graphic); !label)
            things.push_back({Thing::Kind::Picture, &graphic.GetNode(), area, {}, size});
        else if (!label->Text().empty())
            things.push_back({Thing::Kind::Label, &graphic.GetNode(), area, label->PlainText(), size,
                              label->FittedSize() * label->GetNode().PixelSize() * glm::length(ToScreen(*item).y)});
    }
}

void AddListeners(std::vector<Thing>& things) {
    VisualList visuals;
    for (const VisualList::Item* item : visuals.Collect(VisualList::Wanted::HitAreas)) {
        Node& node = item->visual->GetNode();
        const Rect hitArea = item->visual->HitArea().value_or(Rect());
        const Rect area = item->OnScreen(hitArea);
        // A node with several hit areas in a row is listed once, with the first that shows.
        // Listens() is asked because the last entry may be a graphic of the same node from
        // AddGraphics, which must not hide the listener.
        if (area.IsEmpty() || (!things.empty() && things.back().node == &node && things.back().Listens())) continue;
        const glm::vec2 size = UnclippedSize(*item, hitArea);
        if (node.Get<Button>())
            things.push_back({Thing::Kind::Button, &node, area, {}, size});
        else if (Input::DragReceiver(&node) == &node)
            things.push_back({Thing::Kind::Drag, &node, area, {}, size});
        else if (Input::PressReceiver(&node))
            things.push_back({Thing::Kind::Area, &node, area, {}, size});
    }
}

// The added slashes make whole names match: Buy fits Shop/Buy but not Shop/BigBuy, and a full path
// fits too.
bool PathEndsWith(const Node& node, const std::string& end) { return ("/" + node.Path()).ends_with("/" + end); }

/// How many levels above the thing the named node lies.
std::optional<int> DistanceTo(const Thing& thing, const std::string& target) {
    // A quoted target is compared with the whole text of labels and never with a path.
    if (target.size() >= 2 && target.starts_with('"'))
        return thing.kind == Thing::Kind::Label && thing.text == target.substr(1, target.size() - 2) ? std::optional(0)
                                                                                                     : std::nullopt;
    int distance = 0;
    for (const Node* node = thing.node; node; node = node->Parent(), ++distance)
        if (target.ends_with(node->Name()) && PathEndsWith(*node, target)) return distance;
    return std::nullopt;
}

} // namespace

std::vector<Thing> Everything() {
    std::vector<Thing> things;
    AddGraphics(things);
    AddListeners(things);
    return things;
}

// The 1000 keeps the two groups apart: a button two levels below the named node ranks 2, ahead of
// that node's own picture at 1000. Walking the list backwards and sorting stably leaves the
// frontmost first among equal ranks.
std::vector<Thing> Matching(const std::string& target) {
    std::vector<std::pair<int, Thing>> ranked;
    const std::vector<Thing> things = Everything();
    for (const Thing& thing : things | std::views::reverse) {
        // What listens comes before what is only drawn, and the named node before what lies below it.
        if (const auto distance = DistanceTo(thing, target))
            ranked.emplace_back(*distance + (thing.Listens() ? 0 : 1000), thing);
    }
    std::ranges::stable_sort(ranked, {}, &std::pair<int, Thing>::first);
    std::vector<Thing> matching;
    matching.reserve(ranked.size());
    for (auto& [rank, thing] : ranked) matching.push_back(std::move(thing));
    return matching;
}

// Tries up to twelve points, the middle first and a row close to one edge last, for things that
// are mostly covered. Receivers are compared, not nodes, so a hit on a button's child counts as
// the button.
std::optional<glm::vec2> Reach(const Thing& thing) {
    Node* const pressed = Input::PressReceiver(thing.node);
    Node* const dragged = Input::DragReceiver(thing.node);
    for (const float y : {0.5f, 0.2f, 0.8f, 0.04f}) {
        for (const float x : {0.5f, 0.2f, 0.8f}) {
            const glm::vec2 point = thing.area.At({x, y});
            Node* hit = Input::HitTest(point);
            // Without the test of dragged, a thing that nothing listens for would match a spot
            // where nothing listens either, null against null.
            const bool reached = thing.kind == Thing::Kind::Drag || !pressed
                                     ? dragged && Input::DragReceiver(hit) == dragged
                                     : Input::PressReceiver(hit) == pressed;
            if (reached) return point;
        }
    }
    return std::nullopt;
}

// The order of the ends decides before the order on the screen. Comparing the node's name keeps
// Close from matching BigClose, and Reach comes last because it may take twelve hit tests.
std::optional<Thing> FirstTappable(std::span<const std::string_view> ends) {
    const auto things = Everything();
    for (const std::string_view end : ends)
        for (const Thing& thing : things)
            if (thing.Listens() && end.ends_with(thing.node->Name()) && thing.node->Path().ends_with(end) &&
                Reach(thing))
                return thing;
    return std::nullopt;
}

} // namespace Vorsa::Sight
