/*
 * Swaps two pictures of a hand on a timer while `_clicking` is set.
 */
#include "story/pointers/TutorialViewUI.h"

#include "engine/scene/Time.h"

#include <cmath>

namespace Vorsa {

void TutorialViewUI::SetupClickHand() {
    _handParent->SetActive(true);
    _clicking = true;
    ShowHand(false);
}

void TutorialViewUI::OnFrame() {
    if (!_clicking) return;
    _clickTimer += Time::Delta();
    if (_clickTimer <= _clickInterval) return;
    // Carries the excess over: at an interval of 0.5, a timer of 0.62 goes on from 0.12.
    _clickTimer = std::fmod(_clickTimer, _clickInterval);
    ShowHand(!_clickedNow);
}

void TutorialViewUI::ShowHand(bool pressed) {
    _clickedNow = pressed;
    _handUp->SetActive(!pressed);
    _handDown->SetActive(pressed);
}

} // namespace Vorsa
