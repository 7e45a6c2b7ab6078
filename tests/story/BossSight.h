#pragma once

#include "driver/Sight.h"
#include "story/hints/BossInfo.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Vorsa {

/// What a piece of the boss's cloud or of his face lies on, of the texts and the things that listen to the finger that
/// `counts` takes, and never of what covers the whole screen, as a dialog's backdrop does.
template <class Counts> std::vector<std::string> CoveredByTheBoss(Counts counts) {
    constexpr float WholeWidth = 700;
    const std::vector<Sight::Thing> things = Sight::Everything();
    std::vector<Rect> boss;
    for (const Sight::Thing& thing : things)
        if (thing.kind == Sight::Thing::Kind::Picture && thing.node->GetInParents<BossInfo>())
            boss.push_back(thing.area);
    std::vector<std::string> covered;
    for (const Sight::Thing& thing : things) {
        if (thing.kind == Sight::Thing::Kind::Picture || thing.node->GetInParents<BossInfo>() ||
            thing.size.x >= WholeWidth || !counts(thing))
            continue;
        if (std::ranges::any_of(boss, [&](const Rect& piece) { return piece.Overlaps(thing.area); }))
            covered.push_back(thing.node->Path() + " " + thing.text);
    }
    return covered;
}

/// The dialogs' frames that a piece of the boss lies on.
inline std::vector<std::string> BossOnFrames() {
    const std::vector<Sight::Thing> things = Sight::Everything();
    std::vector<std::string> covered;
    for (const Sight::Thing& boss : things) {
        if (boss.kind != Sight::Thing::Kind::Picture || !boss.node->GetInParents<BossInfo>()) continue;
        for (const Sight::Thing& frame : things)
            if (frame.node->Name() == "Frame" && frame.node->GetSpace() == Space::Screen &&
                boss.area.Overlaps(frame.area))
                covered.push_back(boss.node->Path() + " on " + frame.node->Path());
    }
    return covered;
}

/// Of what is on the screen itself, above the world.
inline std::vector<std::string> CoveredByTheBoss() {
    return CoveredByTheBoss([](const Sight::Thing& thing) { return thing.node->GetSpace() == Space::Screen; });
}

} // namespace Vorsa
