/*
 * Plays generated tones through Audio and measures what comes out, so that levels and pitch are
 * checked on the sound itself. The loopback output records what is mixed; with the silent output
 * the tests look just at the voices' clocks. Time passes through Update, which Listen calls in
 * steps of a sixtieth of a second before it takes the recording. Sample builds on Listen to
 * measure one voice at a time.
 */
#include "engine/audio/Audio.h"

#include "support/Recording.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <fstream>
#include <numbers>

namespace Vorsa {
namespace {

constexpr float Frame = 1.0f / 60;
constexpr double Hertz = 441;

/// A folder with a one-second tone, and one long enough to be streamed.
class AudioTest : public testing::Test {
protected:
    AudioTest() {
        std::filesystem::create_directories(Folder() / "Music");
        WriteTone(Folder() / "short.ogg", 1);
        WriteTone(Folder() / "trimmed.ogg", 1);
        WriteTone(Folder() / "Music/long.ogg", 11);
        // Gives one of two equal tones a trim of -6 decibels, so that a difference between them
        // comes from the trim.
        std::ofstream(Folder() / "Trims.yaml") << "trimmed: -6\n";
    }

    const std::filesystem::path& Folder() const { return _folder.Path(); }

    static void WriteTone(const std::filesystem::path& path, int seconds) {
        // At 22050 samples a second a cycle of 441 hertz takes exactly 50 samples. One second
        // holds whole cycles, so copies of it join without a click, as does the end of the file
        // with its start in a loop.
        constexpr int rate = 22050;
        std::vector<float> second(rate);
        for (size_t i = 0; i < second.size(); ++i)
            second[i] =
                static_cast<float>(0.1 * std::sin(2 * std::numbers::pi * Hertz * static_cast<double>(i) / rate));
        SF_INFO info{};
        info.samplerate = rate;
        info.channels = 1;
        info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        for (int i = 0; i < seconds; ++i) sf_writef_float(file, second.data(), rate);
        sf_close(file);
    }

    static Recording Listen(Audio& audio, float seconds) {
        // Rounds to the nearest count, since 0.3 seconds divided by the inexact frame length may
        // fall just short of 18.
        for (long i = 0; i < std::lround(seconds / Frame); ++i) audio.Update(Frame, {0, 0});
        return {audio.TakeRecording(), 2, Audio::LoopbackRate};
    }

    static Recording Sample(Audio& audio, std::string_view clip, const VoiceSettings& settings) {
        const auto voice = audio.Play(clip, settings);
        // This recording is thrown away, so that the start of the voice and any remains of the one
        // before stay out of the measurement. Together with the next 0.3 seconds it still fits
        // into the one-second tone.
        Listen(audio, 0.1f);
        Recording heard = Listen(audio, 0.3f);
        voice->Stop();
        return heard;
    }

private:
    TempFolder _folder;
};

TEST_F(AudioTest, VoicesKeepTheSameTimeOnEveryOutput) {
    for (const AudioOutput output : {AudioOutput::Silent, AudioOutput::Loopback}) {
        for (const char* clip : {"short", "long"}) {
            SCOPED_TRACE(testing::Message() << clip << " on output " << static_cast<int>(output));
            Audio audio(Folder(), output);
            const float length = audio.Clips().Get(clip).length;
            const auto once = audio.Play(clip, {.pitch = 2});
            const auto looped = audio.Play(clip, {.loop = true});
            // After 0.2 seconds at pitch 2 this voice has moved by 0.4, from 0.9 to 0.5 seconds
            // before its end.
            once->Seek(length - 0.9f);
            // A position beyond the end wraps round in a looping voice. It starts at length - 0.5
            // and, 0.7 seconds later, stands at 0.2.
            looped->Seek(2 * length - 0.5f);
            Listen(audio, 0.2f);
            EXPECT_NEAR(once->Time(), length - 0.5f, 0.02);

            once->settings.paused = true;
            Listen(audio, 0.5f);
            EXPECT_NEAR(once->Time(), length - 0.5f, 0.02);
            EXPECT_NEAR(looped->Time(), 0.2f, 0.02);

            audio.SetSuspended(true);
            Listen(audio, 0.3f);
            audio.SetSuspended(false);
            EXPECT_NEAR(looped->Time(), 0.2f, 0.02);

            once->settings.paused = false;
            // Moves from 0.5 to 0.1 seconds before the end; the next 0.1 seconds at pitch 2 pass
            // it. The ended voice then leaves the list, though the test still holds it, and the
            // looping one remains.
            Listen(audio, 0.2f);
            EXPECT_FALSE(once->HasEnded());
            Listen(audio, 0.1f);
            EXPECT_TRUE(once->HasEnded());
            EXPECT_EQ(audio.Voices().size(), 1u);
        }
    }
}

TEST_F(AudioTest, VolumeTrimGroupsAndDistanceSetTheLevel) {
    Audio audio(Folder(), AudioOutput::Loopback);
    const double full = Sample(audio, "short", {}).Level();
    ASSERT_GT(full, -30);
    // Halving the amplitude lowers the level by 20 * log10(2), about 6 decibels.
    EXPECT_NEAR(Sample(audio, "short", {.volume = 0.5f}).Level(), full - 6, 0.3);
    EXPECT_NEAR(Sample(audio, "trimmed", {}).Level(), full - 6, 0.3);
    // The listener is at the origin. Half the amplitude here and silence at 10 fit a fall with the
    // square of the distance: 1 - 7.07 * 7.07 / 100 is about 0.5.
    EXPECT_NEAR(Sample(audio, "short", {.place = glm::vec2(0, 7.07f)}).Level(), full - 6, 0.3);
    EXPECT_LT(Sample(audio, "short", {.place = glm::vec2(0, 10)}).Level(), -90);

    const Recording fromRight = Sample(audio, "short", {.place = glm::vec2(6, 0)});
    EXPECT_GT(fromRight.Channel(1).Level(), fromRight.Channel(0).Level() + 2);

    audio.SetLevel(MixerGroup::Music, MuteLevel);
    // Levels in decibels add up along the way: a voice with no group given goes through Effects
    // and Master, -10 - 5 = -15, while one in Master itself gets just the -5.
    audio.SetLevel(MixerGroup::Effects, -10);
    audio.SetLevel(MixerGroup::Master, -5);
    EXPECT_NEAR(Sample(audio, "short", {}).Level(), full - 15, 0.3);
    EXPECT_NEAR(Sample(audio, "short", {.group = MixerGroup::Master}).Level(), full - 5, 0.3);
    EXPECT_LT(Sample(audio, "long", {.group = MixerGroup::Music}).Level(), -90);
}

TEST_F(AudioTest, AStreamLoopsWithoutAGapAndOutlivesAStall) {
    Audio audio(Folder(), AudioOutput::Loopback);
    const auto voice = audio.Play("long", {.pitch = 1.3f, .loop = true});
    voice->Seek(10);
    const double level = Listen(audio, 0.3f).Level();
    // Sixty frames at pitch 1.3 advance the clip by 1.3 seconds, from about 10.4 past its end at
    // 11 to about 0.7. A gap at the seam would lower the level of the frame it falls in.
    for (int frame = 0; frame < 60; ++frame) ASSERT_NEAR(Listen(audio, Frame).Level(), level, 1) << frame;
    EXPECT_LT(voice->Time(), 1);

    // A single update of six seconds acts as the stall. The short recording after it is dropped,
    // so that the measurement covers playback that has settled again.
    audio.Update(6, {0, 0});
    Listen(audio, 0.1f);
    const Recording afterStall = Listen(audio, 0.5f);
    EXPECT_NEAR(afterStall.Level(), level, 1);
    EXPECT_NEAR(afterStall.Channel(0).Frequency(), Hertz * 1.3, 4);
}

TEST_F(AudioTest, AnUnknownClipIsAnError) {
    Audio audio(Folder(), AudioOutput::Silent);
    EXPECT_THROW(audio.Play("missing", {}), std::runtime_error);
    EXPECT_TRUE(audio.Voices().empty());
}

} // namespace
} // namespace Vorsa
