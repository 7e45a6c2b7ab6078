#include "minigames/escape/Audio.h"

#include "core/Context.h"
#include "core/audio/SoundPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Random.h"

namespace Vorsa {

void Escape::Audio::PlaySnd(Bank bank) {
    if (!Context::SoundPlayer().IsEnabled()) return;
    const SoundsData& sounds = Sounds(bank);
    sSource->PlayOneShot(Random::Pick(sounds.clip).name, sounds.volume);
}

const Escape::Audio::SoundsData& Escape::Audio::Sounds(Bank bank, size_t offset) const {
    return soundsData.at(static_cast<Bank>(static_cast<size_t>(bank) + offset));
}

} // namespace Vorsa
