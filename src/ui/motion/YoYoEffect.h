#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Vorsa {

/// Bobs its node up and down while it is enabled, and can let it swell and fade in step.
class YoYoEffect : public Component {
public:
    void StartBounce();
    /// The node stays where it is; its scale goes back to 1 if it was swelling.
    void StopBounce();
    /// Makes a click on the node's button end the effect.
    void DisableByClick();

private:
    void OnEnabled() override { StartBounce(); }
    void OnDisabled() override { StopBounce(); }
    void Play();

    float _delay = 0;
    bool _reversed = false;
    /// In world units, or in pixels on the screen.
    float _amplitude = 0.05f;
    float _duration = 3;
    Ease _easeMove = Ease::InOutSine;
    bool _withScale = false;
    float _maxScale = 1;
    bool _withAlpha = false;
    float _endAlpha = 0;
    /// Of the whole loop, when it fades.
    Ease _ease = Ease::Linear;

    RoutineHandle _wait;
    Tween _sequence;
    BOOST_DESCRIBE_CLASS(YoYoEffect, (Component), (), (),
                         (_delay, _reversed, _amplitude, _duration, _easeMove, _withScale, _maxScale, _withAlpha,
                          _endAlpha, _ease))
};

} // namespace Vorsa
