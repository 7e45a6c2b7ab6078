/*
 * Keeps for each channel a looping source, the track last asked for and a possible fade-out.
 * Requests are recorded even while music is switched off, and switching it on starts whatever is
 * recorded. A fade-out ends in one shared step, reached when the tween completes or when the scene
 * changes, which stops the source and forgets the track.
 */
#include "core/audio/MusicPlayer.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace Vorsa {

namespace {

constexpr char EnabledPref[] = "MusicPlayer_enabled";
constexpr float FadeOutSeconds = 1.5f;
constexpr float SameVolumeTolerance = 0.0001f;

} // namespace

void MusicPlayer::OnCreated() {
    // With nothing saved yet the default of 1 switches music on.
    _switchedOn = Platform::Current().Preferences().GetInt(EnabledPref, 1) == 1;
    for (Player& player : _players) {
        player.source = &GetNode().Add<AudioSource>();
        player.source->group = MixerGroup::Music;
        player.source->loop = true;
    }
    // A scene change kills the fade, which would leave the track playing half-faded for good.
    PerRun<Scenes>().ActiveChanged.Add(this, [this] { std::ranges::for_each(_players, FinishStopping); });
}

void MusicPlayer::PlayMusic(std::string_view name, Channel channel, float volume, bool stopPrevious) {
    Player& player = _players.at(static_cast<size_t>(channel));
    // This compares with the previous request, so it has to come before the track is overwritten.
    // Volumes 0.5 and 0.50005 count as the same, 0.5 and 0.51 do not.
    const bool unchanged = player.track && player.track->MusicName == name &&
                           std::abs(player.track->Volume - volume) <= SameVolumeTolerance;
    player.track = ChannelData{std::string(name), volume};
    if (unchanged || !_switchedOn) return;
    if (stopPrevious) player.source->Stop();
    Start(player);
}

// Needs a remembered track, since value() throws without one. The old fade is killed first,
// because it would go on lowering the volume of the new track and then stop it.
void MusicPlayer::Start(Player& player) {
    player.fade.Kill();
    player.stopping = false;

    const auto& [name, volume] = player.track.value();
    AudioSource& source = *player.source;
    source.clip = {Audio::Current().Clips().Has(name) ? name : ""};
    source.volume = std::clamp(volume, 0.0f, 1.0f);
    try {
        source.Play();
    } catch (const std::exception& error) {
        // A source that cannot play costs only the sound: the error is logged, the track stays
        // remembered and the game goes on.
        spdlog::error("[MusicPlayer] {}", error.what());
    }
}

void MusicPlayer::StopChannel(Channel channel) {
    Player& player = _players.at(static_cast<size_t>(channel));
    // A second call during the fade returns here, so the fade is not started over.
    if (!player.source->IsPlaying() || player.stopping) return;
    player.stopping = true;
    // The callbacks hold a reference to an element of _players, a fixed array inside this
    // component, so it stays valid as long as the component lives.
    player.fade = Tweens::Number(*this, player.source->volume, 0, FadeOutSeconds, [&player](float volume) {
                      player.source->volume = volume;
                  }).OnComplete([&player] { FinishStopping(player); });
}

void MusicPlayer::FinishStopping(Player& player) {
    // Clearing the flag while testing it makes the stop happen once, and leaves channels that are
    // not fading out untouched.
    if (!std::exchange(player.stopping, false)) return;
    player.source->Stop();
    player.track.reset();
}

void MusicPlayer::StopMusic() {
    for (Player& player : _players) player.source->Stop();
}

void MusicPlayer::MusicChangeSpeed(float pitch, float seconds) {
    const auto setPitch = [this](float value) {
        for (Player& player : _players) player.source->pitch = value;
    };
    // MusicSpeed() gives the target from here on, even while the pitch is still moving towards it.
    _musicSpeed = pitch;
    // An earlier change has to end in both cases, or its tween would overwrite the new pitch. The
    // new one starts from the first channel's pitch and sets both channels alike.
    _pitchChange.Kill();
    if (seconds > 0)
        _pitchChange = Tweens::Number(*this, _players.front().source->pitch, pitch, seconds, setPitch);
    else
        setPitch(pitch);
}

float MusicPlayer::GetTrackTime(Channel channel) const {
    return _players.at(static_cast<size_t>(channel)).source->Time();
}

void MusicPlayer::SetTrackTime(Channel channel, float seconds) {
    _players.at(static_cast<size_t>(channel)).source->SetTime(seconds);
}

void MusicPlayer::SetEnabled(bool on) {
    _switchedOn = on;
    Preferences& preferences = Platform::Current().Preferences();
    preferences.SetInt(EnabledPref, on);
    preferences.Save();

    if (!on) return StopMusic();
    for (Player& player : _players) {
        if (player.track) Start(player);
    }
}

} // namespace Vorsa
