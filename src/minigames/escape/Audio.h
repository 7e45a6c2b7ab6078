#pragma once

#include "engine/audio/SoundName.h"
#include "engine/scene/Component.h"

#include <map>

namespace Vorsa {

class AudioSource;

namespace Escape {

/// The three pursuers' engines and sirens follow one another, so that a kind's number can be added to the first.
BOOST_DEFINE_ENUM_CLASS(Bank, Speed, Invisibility, Manoeuvre, WeaponUsed, WeaponTaken, VehicleChosen, ShopMoved, Coin,
                        HardTrap, SoftTrap, Result, VehicleExplosion, PursuerExplosion, Engine, Drift, PursuerEngine0,
                        PursuerEngine1, PursuerEngine2, Siren0, Siren1, Siren2, Countdown)

/// The escape game's sounds, in banks from which one clip is drawn at a time.
class Audio : public Component {
public:
    struct SoundsData {
        std::vector<SoundName> clip;
        float volume = 1;
        BOOST_DESCRIBE_CLASS(SoundsData, (), (clip, volume), (), ())
    };

    /// Silent while effects are switched off.
    void PlaySnd(Bank bank);
    /// Starts or stops the count-down.
    void PlayCountSound(bool play);
    /// Holds the count-down, or lets it go on after the delay.
    void PauseCountSound(bool pause, float delay);
    /// Starts a loop with a clip of the bank, or stops it.
    void ChangeLoopSounds(Bank bank, bool play);
    const SoundsData& Sounds(Bank bank, size_t offset = 0) const;

private:
    Ref<AudioSource> sSource;
    Ref<AudioSource> lSource;
    Ref<AudioSource> countSound;
    std::map<Bank, SoundsData> soundsData;

    BOOST_DESCRIBE_CLASS(Audio, (Component), (), (), (sSource, lSource, countSound, soundsData))
};

} // namespace Escape

} // namespace Vorsa
