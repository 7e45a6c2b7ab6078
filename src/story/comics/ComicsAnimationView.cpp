/*
 * Drives a drawing's entrance through its animator: Prepare holds the clip, Enter lets it run,
 * JumpToEnd skips it.
 */
#include "story/comics/ComicsAnimationView.h"

#include "engine/figure/Animator.h"
#include "story/comics/ComicsSlideInView.h"
#include "story/comics/ComicsTextView.h"

namespace Vorsa {

void ComicsAnimationView::PlayToEnd() {
    ComicsPanelView::PlayToEnd();
    for (const auto& text : _comicsTextViews) text->ShowNow();
    if (_comicsAnimationNameView) _comicsAnimationNameView->ShowNow();
}

void ComicsAnimationView::Hurry() {
    PlayToEnd();
    if (NextComicsView()) NextComicsView()->StartResetDelay();
    if (_nextComicsSideInView) _nextComicsSideInView->StartResetDelay();
    // Calls PlayToEnd and not Hurry, so that one press does not pass on from follower to follower.
    for (const auto& next : _nextComicsViews) next->PlayToEnd();
}

void ComicsAnimationView::Prepare() {
    auto& animator = GetNode().Require<Animator>();
    // Playing at speed 0 holds the opening pose until Enter sets the speed to 1; its returned clip
    // length is then the real duration.
    animator.speed = 0;
    animator.Play();
}

float ComicsAnimationView::Enter() {
    auto& animator = GetNode().Require<Animator>();
    animator.speed = 1;
    return animator.ClipLength();
}

void ComicsAnimationView::JumpToEnd() {
    auto& animator = GetNode().Require<Animator>();
    animator.Seek(animator.ClipLength());
}

} // namespace Vorsa
