#pragma once

#include "core/audio/AudioMixerController.h"
#include "engine/content/Template.h"

namespace Vorsa {

class AudioSource;

/// Plays effects by name on a fixed pool of sources; when all are busy, the one used longest ago is taken over.
/// An unknown name plays nothing.
class SoundPlayer : public Component {
public:
    static constexpr size_t SourceCount = 200;

    /// Gives the source, or null while effects are switched off. A caller may set it to loop, and it is then not
    /// used for anything else until the loop is cleared.
    AudioSource* PlaySound(std::string_view name, MasterMixerGroup group, float volume);
    /// Heard from a point of the world.
    void PlaySoundAtPoint(std::string_view name, glm::vec2 point, MasterMixerGroup group, float volume);

    void StopLoops();
    void StopPlayingSounds();

    /// The player's switch, which is saved; not the component's own.
    void SetEnabled(bool on);
    bool IsEnabled() const { return _switchedOn; }

private:
    void OnCreated() override;

    AudioSource& TakeSource();
    AudioSource* Play(std::string_view name, std::optional<glm::vec2> point, MasterMixerGroup group, float volume);

    Template _sourceTemplate;
    /// The most recently used first.
    std::vector<Ref<AudioSource>> _sources;
    bool _switchedOn = true;

    BOOST_DESCRIBE_CLASS(SoundPlayer, (Component), (), (), (_sourceTemplate))
};

} // namespace Vorsa
