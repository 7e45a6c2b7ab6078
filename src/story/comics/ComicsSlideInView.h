#pragma once

#include "story/comics/ComicsPanelView.h"

namespace Vorsa {

class ComicsTextView;

/// A panel that waits beyond the left or the right edge of the page, by chance, and slides to its place.
class ComicsSlideInView : public ComicsPanelView {
public:
    void PlayToEnd() override;
    /// Finishes this panel if it is playing, and in any case brings on the one that follows it.
    void Hurry();

private:
    void OnCreated() override { _startPosition = GetNode().At(); }
    void Prepare() override;
    float Enter() override;
    void JumpToEnd() override;

    float _duration = 1;
    Ref<ComicsTextView> _comicsTextView;
    glm::vec2 _startPosition{0};
    BOOST_DESCRIBE_CLASS(ComicsSlideInView, (ComicsPanelView), (), (), (_duration, _comicsTextView))
};

} // namespace Vorsa
