#pragma once

#include "engine/scene/Component.h"
#include "story/comics/IComicsView.h"

#include <string>

namespace Vorsa {

class AudioSource;

/// Types a text into its node's `Label` for as long as a voice of the strip babbles it.
class ComicsTextView : public Component, public IComicsView {
public:
    /// A voice that is speaking goes on to its end.
    void ShowNow() override;
    bool Shown() const override { return _shown; }

private:
    void OnStart() override;
    void OnFrame() override;
    void Speak();

    float _delay = 0;
    /// Holds when no voice speaks.
    float _duration = 5;
    std::string _textKey;
    bool _isWomanSpeech = false;

    float _timer = 0;
    bool _active = false;
    bool _shown = false;
    Ref<AudioSource> _audioSource;
    std::string _voice;
    BOOST_DESCRIBE_CLASS(ComicsTextView, (Component), (), (), (_delay, _duration, _textKey, _isWomanSpeech))
};

} // namespace Vorsa
