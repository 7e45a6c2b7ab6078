#include "driver/Driver.h"
#include "driver/Sight.h"

#include <fmt/format.h>

namespace Vorsa {

double Driver::Chance(double min, double max) {
    return min + static_cast<double>(_monkeyDice() >> 11) * 0x1p-53 * (max - min);
}

void Driver::Monkey(int actions) {
    for (int action = 1; action <= actions; ++action) {
        try {
            MonkeyAction();
            // Now and then the screen is drawn, since drawing can fail too.
            if (action % 20 == 0) GetEngine().GetRenderer().BuildDrawList();
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("action {}: {}", action, error.what()));
        }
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
