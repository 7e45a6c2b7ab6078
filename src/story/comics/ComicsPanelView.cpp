/*
 * Runs a panel's wait and entrance as one routine, which a skip ends early and a hurry replaces
 * with a shorter one.
 */
#include "story/comics/ComicsPanelView.h"

#include "engine/scene/Routine.h"
#include "story/comics/ComicsAnimationView.h"

namespace Vorsa {

namespace {
constexpr float ResetDelaySeconds = 0.2f;
}

void ComicsPanelView::OnStart() {
    Prepare();
    StartRoutine(PlayAfter(_delay));
}

void ComicsPanelView::ShowNow() {
    // Without this stop a routine still waiting would later call Enter and play the entrance again
    // on a finished drawing.
    StopAllRoutines();
    JumpToEnd();
    _shown = true;
}

void ComicsPanelView::PlayToEnd() {
    ShowNow();
    if (_comicsAnimationTextBgView) _comicsAnimationTextBgView->ShowNow();
}

void ComicsPanelView::StartResetDelay() {
    StopAllRoutines();
    StartRoutine(PlayAfter(ResetDelaySeconds));
}

Routine ComicsPanelView::PlayAfter(float delay) {
    co_await Seconds(delay);
    _isPlaying = true;
    co_await Seconds(Enter());
    _shown = true;
}

} // namespace Vorsa
