/*
 * Drives a node's AudioSource through whole frames and compares its clock with the voices that the
 * current Audio holds. A source has one voice for its own clip, which follows the fields, and
 * separate voices for one-shots.
 */
#include "engine/audio/AudioSource.h"

#include "support/EngineTest.h"

namespace Vorsa {
namespace {

using AudioSourceTest = EngineTest;

TEST_F(AudioSourceTest, FollowsItsFieldsPausesAndEndsWithItsNode) {
    Node& node = Make("AudioSource: {clip: engine_loop, playOnEnable: true}");
    AudioSource& source = node.Require<AudioSource>();
    source.loop = true;
    source.pitch = 2;
    // At pitch 2 the clip advances by its length plus 0.5 seconds, so the loop wraps round to 0.5.
    Wait(source.ClipLength() / 2 + 0.25f);
    EXPECT_NEAR(source.Time(), 0.5f, 0.05);

    source.Pause();
    Wait(1);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_NEAR(source.Time(), 0.5f, 0.05);
    // Play resumes a paused clip, as above, but starts a playing one again from zero.
    source.Play();
    EXPECT_EQ(source.Time(), 0);
    EXPECT_EQ(Audio::Current().Voices().size(), 1u);

    node.Destroy();
    Frame();
    EXPECT_TRUE(Audio::Current().Voices().empty());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndNeverLoop) {
    AudioSource& source = Make("AudioSource: {loop: true, volume: 0.5}").Require<AudioSource>();
    source.PlayOneShot("coin", 0.5f);
    source.PlayOneShot("coin");
    Frame();
    ASSERT_EQ(Audio::Current().Voices().size(), 2u);
    // The source's volume times the shot's: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(Audio::Current().Voices().front()->settings.volume, 0.25f);
    EXPECT_TRUE(source.IsPlaying());
    Wait(1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, AnUnknownClipIsAContentError) {
    EXPECT_THAT([&] { Make("AudioSource: {clip: kazoo}"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("unknown sound 'kazoo'")));
}

} // namespace
} // namespace Vorsa
