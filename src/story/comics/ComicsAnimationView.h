#pragma once

#include "story/comics/ComicsPanelView.h"

#include <vector>

namespace Vorsa {

class ComicsSlideInView;
class ComicsTextView;

/// A panel or a bubble whose entrance is the clip of its node's `Animator`; it waits on the clip's first frame.
class ComicsAnimationView : public ComicsPanelView {
public:
    void PlayToEnd() override;
    /// Finishes this drawing and brings on those that follow it.
    void Hurry();

private:
    void Prepare() override;
    float Enter() override;
    void JumpToEnd() override;

    std::vector<Ref<ComicsTextView>> _comicsTextViews;
    /// A name plate or a second bubble.
    Ref<ComicsAnimationView> _comicsAnimationNameView;
    /// Finished, not just started, when this one is hurried.
    std::vector<Ref<ComicsAnimationView>> _nextComicsViews;
    Ref<ComicsSlideInView> _nextComicsSideInView;
    BOOST_DESCRIBE_CLASS(ComicsAnimationView, (ComicsPanelView), (), (),
                         (_comicsTextViews, _comicsAnimationNameView, _nextComicsViews, _nextComicsSideInView))
};

} // namespace Vorsa
