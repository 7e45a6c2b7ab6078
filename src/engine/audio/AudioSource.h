#pragma once

#include "engine/audio/SoundName.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Vorsa {

/// Plays its clip, and any number of one-shots over it, in real time. The fields may be changed while it plays;
/// only a new `clip` waits for the next `Play`. It falls silent when it is disabled or its node is switched off.
class AudioSource : public Component {
public:
    /// Starts the clip from its beginning, or goes on after `Pause`. An unknown clip is an error; none plays nothing.
    void Play();
    /// Plays another clip once, at `volumeScale` times the source's volume.
    void PlayOneShot(std::string_view name, float volumeScale = 1);
    /// These three count the one-shots too. A paused source is not playing.
    void Stop();
    void Pause();
    bool IsPlaying() const;

    /// Seconds into the clip; 0 when it is stopped.
    float Time() const;
    /// Moves a clip that plays or is paused.
    void SetTime(float seconds);
    /// Seconds at pitch 1; 0 without a clip.
    float ClipLength() const;

    SoundName clip;
    MixerGroup group = MixerGroup::Effects;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    /// Heard from the node's place in the world, fading to nothing at `maxDistance` from the camera.
    bool placed = false;
    float maxDistance = 10;
    bool playOnEnable = false;

private:
    struct OneShot {
        std::shared_ptr<Voice> voice;
        float volumeScale;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

    bool HasClipVoice() const { return _voice && !_voice->HasEnded(); }
    VoiceSettings Settings(float volumeScale, bool looping) const;
    void UpdateVoices();

    std::shared_ptr<Voice> _voice;
    std::vector<OneShot> _oneShots;
    bool _paused = false;

    BOOST_DESCRIBE_CLASS(AudioSource, (Component),
                         (clip, group, volume, pitch, loop, placed, maxDistance, playOnEnable), (), ())
};

} // namespace Vorsa
