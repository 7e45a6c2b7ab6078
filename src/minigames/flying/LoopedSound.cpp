#include "minigames/flying/LoopedSound.h"

#include "core/Context.h"
#include "core/audio/SoundPlayer.h"
#include "engine/audio/AudioSource.h"

namespace Vorsa {

void LoopedSound::Play() {
    if (_source) return;
    _source = Context::SoundPlayer().PlaySound(_name, MasterMixerGroup::SFX, _volume);
    if (_source) _source->loop = true;
}

void LoopedSound::Stop() {
    const auto source = std::exchange(_source, nullptr);
    // Without its loop, the source has been taken back and may be playing something else by now.
    if (!source || !source->loop) return;
    source->loop = false;
    source->Stop();
}

} // namespace Vorsa
