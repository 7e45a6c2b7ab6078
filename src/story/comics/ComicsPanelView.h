#pragma once

#include "engine/scene/Component.h"
#include "story/comics/IComicsView.h"

namespace Vorsa {

class ComicsAnimationView;

/// The timing that all drawings of a strip share: each waits for its delay, plays its entrance and is then shown.
class ComicsPanelView : public Component, public IComicsView {
public:
    void ShowNow() override;
    bool Shown() const override { return _shown; }
    /// True from the end of the delay on, also after the entrance.
    bool IsPlaying() const { return _isPlaying; }
    /// Finishes the drawing together with its bubbles.
    virtual void PlayToEnd();
    /// Cuts what is left of the delay down to a moment.
    void StartResetDelay();
    ComicsAnimationView* NextComicsView() const { return _nextComicsView.Get(); }

protected:
    void OnStart() override;

private:
    /// Puts the drawing where it waits.
    virtual void Prepare() = 0;
    /// Starts the entrance and gives its length in seconds.
    virtual float Enter() = 0;
    virtual void JumpToEnd() = 0;
    Routine PlayAfter(float delay);

    float _delay = 0;
    Ref<ComicsAnimationView> _comicsAnimationTextBgView;
    Ref<ComicsAnimationView> _nextComicsView;
    bool _shown = false;
    bool _isPlaying = false;
    BOOST_DESCRIBE_CLASS(ComicsPanelView, (Component), (), (), (_delay, _comicsAnimationTextBgView, _nextComicsView))
};

} // namespace Vorsa
