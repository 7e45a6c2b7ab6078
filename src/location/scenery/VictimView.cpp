/*
 * Switches the figure between a calm and a scared loop by counting the robbers before it.
 */
#include "location/scenery/VictimView.h"

#include "engine/figure/Figure.h"
#include "location/workplaces/RobberyController.h"

namespace Vorsa {

void VictimView::OnCreated() {
    _floor->HoldUpChanged.Add(this, &VictimView::OnHoldUpChanged);
    GetNode().Require<Figure>().Loop(_calmClip);
}

void VictimView::OnHoldUpChanged(bool started) {
    auto& figure = GetNode().Require<Figure>();
    // Only the first arrival and the last departure change the clip: with two robbers, the first
    // to leave brings the count to 1 and the scare goes on.
    if (started && _robbersPresent++ == 0) figure.Loop(_scaredClip);
    if (!started && --_robbersPresent == 0) figure.Loop(_calmClip, {.mix = 0.5f});
}

} // namespace Vorsa
