#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Vorsa {

class AudioSource;

/// Loops a track on each of two channels. It remembers the tracks while music is switched off.
class MusicPlayer : public Component {
public:
    enum class Channel { Music, Ambient };

    /// Asking again for the same track at the same volume leaves it playing. An unknown name plays nothing.
    void PlayMusic(std::string_view name, Channel channel, float volume, bool stopPrevious);
    /// Fades a playing channel out and then forgets its track.
    void StopChannel(Channel channel);
    /// Silences all channels at once; their tracks stay remembered.
    void StopMusic();

    /// Changes the pitch of all channels, at once when `seconds` is 0.
    void MusicChangeSpeed(float pitch, float seconds);
    float MusicSpeed() const { return _musicSpeed; }

    float GetTrackTime(Channel channel) const;
    void SetTrackTime(Channel channel, float seconds);

    /// The player's switch, which is saved; not the component's own.
    void SetEnabled(bool on);
    bool IsEnabled() const { return _switchedOn; }

private:
    struct ChannelData {
        std::string MusicName;
        float Volume = 0;
    };
    struct Player {
        Ref<AudioSource> source;
        std::optional<ChannelData> track;
        Tween fade;
        bool stopping = false;
    };

    void OnCreated() override;

    static void Start(Player& player);
    static void FinishStopping(Player& player);

    std::array<Player, 2> _players;
    Tween _pitchChange;
    float _musicSpeed = 1;
    bool _switchedOn = true;
};

} // namespace Vorsa
