#include "driver/Driver.h"
#include "driver/Sight.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "location/LocationController.h"
#include "ui/dialogs/Dialog.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

namespace Vorsa {
namespace {

/// Between two looks for a way back.
constexpr int BurstActions = 100;
constexpr double WayBackLimitSeconds = 120;
constexpr double WayBackStepSeconds = 0.5;
/// A named way out that has been tapped this often without leading out is left alone.
constexpr int NamedWayTries = 3;

/// After the ways on from dialogs: the side games' pause and their way back to the map, and the map's way home.
constexpr std::array<std::string_view, 4> WaysBack{"Pause", "Map", "Markers/City", "Home"};

bool IsAtALocation() { return LocationController::Instance() && !PerRun<Scenes>().IsLoading() && !Find<Dialog>(); }

std::string DescribeScreen() {
    std::string names;
    for (const Sight::Thing& thing : Sight::Everything())
        if (thing.Listens() && Sight::Reach(thing)) names += " " + thing.node->Path();
    const Scenes& scenes = PerRun<Scenes>();
    return fmt::format("{}{}, where a tap reaches{}", scenes.Current(),
                       scenes.IsLoading() ? " with a scene loading" : "", names.empty() ? " nothing" : names);
}

} // namespace

double Driver::Chance(double min, double max) {
    return min + static_cast<double>(_monkeyDice() >> 11) * 0x1p-53 * (max - min);
}

void Driver::Monkey(int actions) {
    for (int action = 1; action <= actions; ++action) {
        try {
            MonkeyAction();
            // Now and then the screen is drawn, since drawing can fail too.
            if (action % 20 == 0) GetEngine().GetRenderer().BuildDrawList();
            if (action % BurstActions == 0 || action == actions) GoBackToALocation();
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("action {}: {}", action, error.what()));
        }
    }
}

void Driver::GoBackToALocation() {
    // The ways out that a screen names come first. Where they do not lead on, as when the tutorial holds a dialog open
    // until something is bought, each other thing that a tap reaches is tried once, and the back key last.
    std::map<std::string, int> taps;
    const auto pick = [&taps] {
        for (const std::span<const std::string_view> ways :
             {std::span<const std::string_view>(Sight::WaysOn), std::span<const std::string_view>(WaysBack)}) {
            std::vector<std::string_view> fresh(ways.begin(), ways.end());
            std::erase_if(fresh, [&taps](std::string_view way) {
                return std::ranges::any_of(taps, [way](const auto& tapped) {
                    return tapped.second >= NamedWayTries && tapped.first.ends_with(way);
                });
            });
            if (auto way = Sight::FirstTappable(fresh)) return way;
        }
        for (const Sight::Thing& thing : Sight::Everything())
            if (thing.Listens() && !taps.contains(thing.node->Path()) && Sight::Reach(thing))
                return std::optional(thing);
        return std::optional<Sight::Thing>();
    };
    std::string scene;
    for (double waited = 0; !IsAtALocation(); waited += WayBackStepSeconds) {
        if (waited >= WayBackLimitSeconds) throw std::runtime_error("the screen cannot be left: " + DescribeScreen());
        // A journey is under way.
        if (PerRun<Scenes>().IsLoading()) {
            Wait(WayBackStepSeconds);
            continue;
        }
        if (scene != PerRun<Scenes>().Current()) {
            scene = PerRun<Scenes>().Current();
            taps.clear();
        }
        const auto way = pick();
        if (const auto point = way ? Sight::Reach(*way) : std::nullopt) {
            ++taps[way->node->Path()];
            TapAt(*point);
        } else {
            Back();
        }
        Wait(WayBackStepSeconds);
    }
}

void Driver::MonkeyAction() {
    const auto somewhere = [this] { return PerRun<Screen>().Area().At(glm::vec2{Chance(), Chance()}); };
    const auto onSomething = [&] {
        std::vector<Sight::Thing> things = Sight::Everything();
        std::erase_if(things, [](const Sight::Thing& thing) { return !thing.Listens(); });
        while (!things.empty()) {
            const auto pick = things.begin() + static_cast<ptrdiff_t>(Chance(0, static_cast<double>(things.size())));
            if (const auto point = Sight::Reach(*pick)) return *point;
            things.erase(pick);
        }
        return somewhere();
    };

    const double roll = Chance(0, 100);
    if (roll < 68) {
        TapAt(onSomething());
        Wait(Chance() < 0.5 ? 0 : Chance(0, 0.5));
    } else if (roll < 74) {
        TapAt(somewhere());
    } else if (roll < 86) {
        const glm::vec2 from = Chance() < 0.6 ? onSomething() : somewhere();
        const glm::vec2 distance = somewhere() * 0.8f;
        DragFrom(from, distance, Chance(0.05, 0.4));
    } else if (roll < 97) {
        Wait(Chance(0.1, 3));
    } else if (roll < 98) {
        Back();
    } else if (roll < 99.5) {
        Away(std::pow(10, Chance(0, 5.2)));
    } else {
        _clock.Advance(Chance(-1, 1) * 100'000);
    }
}

} // namespace Vorsa
