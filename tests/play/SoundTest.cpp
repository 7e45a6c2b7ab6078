#include "core/Context.h"
#include "core/audio/MusicPlayer.h"
#include "core/audio/SoundPlayer.h"
#include "engine/content/ContentLibrary.h"

#include "support/GameTest.h"
#include "support/Recording.h"

namespace Vorsa {
namespace {

using enum MasterMixerGroup;

/// Listens to the running game through the loopback output, in a scene that makes no sound of its own.
class SoundTest : public GameTest {
protected:
    SoundTest() : GameTest({.engine = {.audio = AudioOutput::Loopback}}) {
        game.UntilScene("LogoScene");
        PerRun<ContentLibrary>().Define("Scenes/Quiet", "children: []");
        game.LoadScene("Quiet");
    }

    Recording Listen(double seconds) {
        Audio::Current().TakeRecording();
        game.Wait(seconds);
        return {Audio::Current().TakeRecording(), 2, Audio::LoopbackRate};
    }

    void Hush() {
        Context::SoundPlayer().StopPlayingSounds();
        game.Wait(0.05);
    }

    double LevelOfEffect(MasterMixerGroup group) {
        Context::MusicPlayer().StopMusic();
        Hush();
        Context::SoundPlayer().PlaySound("coin", group, 0.4f);
        return Listen(0.5).Level();
    }

    /// A stretch of the main theme's tune.
    Recording Tune(double seconds) {
        Hush();
        Context::MusicPlayer().SetEnabled(true);
        Context::MusicPlayer().PlayMusic("vorsa", MusicPlayer::Channel::Music, 0.25f, true);
        Context::MusicPlayer().SetTrackTime(MusicPlayer::Channel::Music, 31);
        return Listen(seconds);
    }
};

TEST_F(SoundTest, AJourneyLeavesTheEffectsAudible) {
    const double before = LevelOfEffect(SFX);
    ASSERT_GT(before, -40);

    // A journey fades the effects out, and changes the scene just as it starts to fade them in again.
    Context::AudioMixerController().SetSlowMuteMixerGroup(SFX, 0.5f);
    game.Wait(0.6);
    EXPECT_LT(LevelOfEffect(SFX), -80);
    Context::AudioMixerController().SetSlowUnMuteMixerGroup(SFX, 1);
    game.LoadScene("Quiet");
    game.Wait(0.1);
    EXPECT_NEAR(LevelOfEffect(SFX), before, 1);
}

TEST_F(SoundTest, TheSlidersSetTheLevels) {
    const double music = Tune(1).Level();
    const double effects = LevelOfEffect(SFXCONST);
    Context::AudioMixerController().SetMixerGroupVolume(MUSIC, -20);
    Context::AudioMixerController().SetMixerGroupVolume(SFXCONST, -10);
    EXPECT_NEAR(Tune(1).Level(), music - 20, 1);
    EXPECT_NEAR(LevelOfEffect(SFXCONST), effects - 10, 1);
}

TEST_F(SoundTest, TheSpeedUpRaisesThePitch) {
    const double normal = Tune(2.6).Channel(0).Frequency();
    Context::MusicPlayer().MusicChangeSpeed(1.3f, 0);
    EXPECT_NEAR(Tune(2).Channel(0).Frequency() / normal, 1.3, 0.1);
}

} // namespace
} // namespace Vorsa
