#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Vorsa {

class AudioSource;
class Figure;
class Particles;

/// The gang's car in the hunt's scene: its comings and goings, and its engine, which is silent while effects are off.
class HuntCar : public Component {
public:
    /// Takes the engine's sound and notes the car's place; comes before all else.
    void Prepare();

    void SetDriving(bool driving);
    /// Ends the drive at the end of a hunt.
    void PullUp();
    /// Brings it in from the left, if it has driven off.
    void MoveInCar();
    void MoveOutCar();
    /// Raises the engine's pitch by a step from wherever it is.
    void CarSoundLoopPitchUp(bool fast);
    /// Whether the engine has been heard to start, or is past needing to.
    bool StartPlayed() const { return _startPlayed; }

private:
    void OnDestroyed() override;

    Routine PlayLoopSound();
    void SetRolling(bool rolling);

    Ref<Figure> _carAnimation;
    Ref<Particles> _exhaust;

    Ref<AudioSource> _engineLoopAudioSource;
    RoutineHandle _engineStart;
    Tween _pitchChange;
    glm::vec2 _startCarPos{0};
    bool _startPlayed = false;
    BOOST_DESCRIBE_CLASS(HuntCar, (Component), (), (), (_carAnimation, _exhaust))
};

} // namespace Vorsa
