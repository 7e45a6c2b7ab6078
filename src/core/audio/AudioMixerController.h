#pragma once

#include "engine/audio/MixerGroup.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Vorsa {

/// SFX is for the world and the games, SFXCONST for the interface.
BOOST_DEFINE_ENUM_CLASS(MasterMixerGroup, NONE, MASTER, SFX, SFXCONST, MUSIC)

/// Sets the levels of the mixer's groups, in decibels. They start at the player's choice, and SFX returns to it at
/// every change of scene.
class AudioMixerController : public Component {
public:
    using MasterMixerGroup = Vorsa::MasterMixerGroup;

    /// The preferences that hold the player's levels.
    static constexpr char MusicVolumePref[] = "music_volume";
    static constexpr char SfxVolumePref[] = "sfx_volume";

    static MixerGroup GetMixerGroup(MasterMixerGroup group);

    /// Each of these ends a fade of the same group.
    void SetMixerGroupVolume(MasterMixerGroup group, float decibels);
    void SetSlowMuteMixerGroup(MasterMixerGroup group, float seconds);
    /// Fades to the player's level.
    void SetSlowUnMuteMixerGroup(MasterMixerGroup group, float seconds);

private:
    void OnStart() override;

    void Restore(MasterMixerGroup group);
    void Fade(MasterMixerGroup group, float decibels, float seconds);
    Tween& FadeOf(MasterMixerGroup group) { return _fades.at(static_cast<size_t>(GetMixerGroup(group))); }

    std::array<Tween, 4> _fades;
};

} // namespace Vorsa
