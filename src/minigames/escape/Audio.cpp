/*
 * Plays the escape game's one-shot effects, loops and count-down on three separate sources.
 */
#include "minigames/escape/Audio.h"

#include "core/Context.h"
#include "core/audio/SoundPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Random.h"

namespace Vorsa {
namespace {

void Restart(AudioSource& source, const SoundName& clip, float volume) {
    source.clip = clip;
    // With sound off the clip still runs, but at volume 0.
    source.volume = Context::SoundPlayer().IsEnabled() ? volume : 0;
    source.Play();
}

} // namespace

void Escape::Audio::PlaySnd(Bank bank) {
    if (!Context::SoundPlayer().IsEnabled()) return;
    const SoundsData& sounds = Sounds(bank);
    sSource->PlayOneShot(Random::Pick(sounds.clip).name, sounds.volume);
}

void Escape::Audio::PlayCountSound(bool play) {
    // Drops a delayed resume still waiting, which would otherwise start the count-down again after
    // this call.
    CancelInvokes();
    countSound->Stop();
    if (play) Restart(*countSound, Sounds(Bank::Countdown).clip.at(0), Sounds(Bank::Countdown).volume);
}

void Escape::Audio::PauseCountSound(bool pause, float delay) {
    CancelInvokes();
    if (pause)
        countSound->Pause();
    else
        Invoke(delay, [this] { countSound->Play(); });
}

void Escape::Audio::ChangeLoopSounds(Bank bank, bool play) {
    lSource->Stop();
    if (play) Restart(*lSource, Random::Pick(Sounds(bank).clip), Sounds(bank).volume);
}

// PursuerEngine0 with offset 2 gives PursuerEngine2. A bank without an entry makes at() throw.
const Escape::Audio::SoundsData& Escape::Audio::Sounds(Bank bank, size_t offset) const {
    return soundsData.at(static_cast<Bank>(static_cast<size_t>(bank) + offset));
}

} // namespace Vorsa
