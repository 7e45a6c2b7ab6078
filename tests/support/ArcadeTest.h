/*
 * Brings a launched game to a mini-game as a player gets there, by opening its lock and tapping
 * its marker on the map. The constructor only stores the destination, and `SetUp` makes the
 * journey, so a derived fixture that overrides `SetUp` has to call this one before it relies on
 * the scene.
 */
#pragma once

#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "story/locks/LockUtils.h"
#include "support/GameTest.h"

#include <algorithm>

namespace Vorsa {

/// A game that has just come to a mini-game from its marker on the map.
class ArcadeTest : public GameTest {
protected:
    ArcadeTest(std::string marker, LockType lock, std::string scene, Options options = {})
        : GameTest(std::move(options)), _marker(std::move(marker)), _lock(lock), _scene(std::move(scene)) {}

    void SetUp() override {
        game.UntilScene("MainScene");
        LockUtils::OpenGameExtension(_lock);
        for (const std::string hint : {"escape", "fly_or_die"})
            Context::DataHelper().SetLong("GovernorTutorialController_governor_" + hint + "_tutorial", 1);
        game.LoadScene("MapScene");
        game.Wait(2);
        game.Tap("Markers/" + _marker);
        game.UntilScene(_scene);
        game.Wait(0.5);
    }

    // A paused or finished voice does not count, so this tells what is playing now, not what was
    // played.
    static bool Hears(const std::string& clip) {
        return std::ranges::any_of(Audio::Current().Voices(), [&](const auto& voice) {
            return voice->Clip().name == clip && !voice->settings.paused && !voice->HasEnded();
        });
    }

private:
    std::string _marker;
    LockType _lock;
    std::string _scene;
};

} // namespace Vorsa
