/*
 * Slides a panel in from beyond a side edge with a tween that a skip can cut short.
 */
#include "story/comics/ComicsSlideInView.h"

#include "engine/scene/Random.h"
#include "engine/tween/Tweens.h"
#include "story/comics/ComicsAnimationView.h"
#include "story/comics/ComicsTextView.h"

namespace Vorsa {

void ComicsSlideInView::PlayToEnd() {
    ComicsPanelView::PlayToEnd();
    if (_comicsTextView) _comicsTextView->ShowNow();
}

void ComicsSlideInView::Hurry() {
    if (IsPlaying()) PlayToEnd();
    if (NextComicsView()) NextComicsView()->StartResetDelay();
}

void ComicsSlideInView::Prepare() {
    Node& node = GetNode();
    // Half the panel's width is added so that no part of it shows: a page 1000 wide and a panel
    // 400 wide give 1200 or -1200.
    const float outside = node.Parent()->Size().x + node.Size().x / 2;
    node.SetAt({Random::Range(0, 2) == 0 ? outside : -outside, _startPosition.y});
}

float ComicsSlideInView::Enter() {
    Tweens::AnchoredMoveX(GetNode(), _startPosition.x, _duration);
    return _duration;
}

void ComicsSlideInView::JumpToEnd() {
    // A tween left running would go on moving the panel after the jump.
    Tweens::Kill(GetNode());
    GetNode().SetAt(_startPosition);
}

} // namespace Vorsa
