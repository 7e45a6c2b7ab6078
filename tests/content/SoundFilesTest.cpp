/*
 * Decodes each sound in the content folder and checks its loudness, its peak and its two ends,
 * then the size of them all together. A second test searches the source code for the names that
 * are played and looks each one up among the clips.
 */
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/SoundFile.h"
#include "engine/content/ContentLibrary.h"

#include "support/Recording.h"
#include "support/Sources.h"

#include <gtest/gtest.h>

#include <numeric>

namespace Vorsa {
namespace {

Recording Decode(const AudioClip& clip) {
    SoundFile file(clip.file);
    return {file.Read(file.Frames()), file.Channels(), file.Rate()};
}

/// The level of the tenths of a second that are within 10 dB of the average, so that tails and rests do not count.
double LevelWhileSounding(const Recording& sound) {
    // Samples in a tenth of a second, all channels counted: 44100 Hz in stereo gives 4410 * 2 =
    // 8820.
    const auto block = static_cast<size_t>(sound.rate / 10 * sound.channels);
    // The extra block takes the remainder, so that `i / block` stays in range.
    std::vector<double> powers(sound.samples.size() / block + 1);
    for (size_t i = 0; i < sound.samples.size(); ++i) powers[i / block] += sound.samples[i] * sound.samples[i];
    const auto mean = [&] {
        return std::accumulate(powers.begin(), powers.end(), 0.0) / static_cast<double>(powers.size());
    };
    // A tenth of the mean power is 10 dB below it. The gate is worked out once, before anything is
    // erased; the mean on the next line then covers only the blocks that are left.
    std::erase_if(powers, [gate = mean() / 10](double power) { return power < gate; });
    // Divides by frames and not by samples, so the powers of the channels add up: the same signal
    // on two channels reads 3 dB above one.
    return 10 * std::log10(mean() / (sound.rate / 10.0));
}

void ExpectNoSeam(const Recording& mono) {
    // A hundredth of a second on each side of the point where the end meets the start again.
    const std::ptrdiff_t near = mono.rate / 100;
    Recording before{{mono.samples.end() - near, mono.samples.end()}, 1, mono.rate};
    Recording after{{mono.samples.begin(), mono.samples.begin() + near}, 1, mono.rate};
    EXPECT_GT(std::min(before.Level(), after.Level()), -55) << "a gap at the seam";

    // The steepest step between neighbours on either side sets the scale: if it is 0.02, the jump
    // from the last sample to the first may be 0.03.
    float steepest = 0;
    for (const Recording* side : {&before, &after})
        for (size_t i = 1; i < side->samples.size(); ++i)
            steepest = std::max(steepest, std::abs(side->samples[i] - side->samples[i - 1]));
    EXPECT_LE(std::abs(mono.samples.front() - mono.samples.back()), 1.5f * steepest) << "a step at the seam";
}

TEST(SoundFiles, AreEvenlyLoudUnclippedAndSeamless) {
    ClipLibrary clips(ContentFolder() / "Sounds");
    ASSERT_FALSE(clips.Names().empty());
    std::uintmax_t bytes = 0;
    for (const std::string& name : clips.Names()) {
        SCOPED_TRACE(name);
        const AudioClip& clip = clips.Get(name);
        const std::string folder = clip.file.parent_path().filename();
        const Recording sound = Decode(clip);
        bytes += std::filesystem::file_size(clip.file);

        // The files are matched by ear-weighted loudness, which plain power follows only roughly.
        EXPECT_NEAR(LevelWhileSounding(sound), -19, 3.5);
        EXPECT_LT(sound.Peak(), 0.95f);
        if (folder == "Music") {
            EXPECT_GE(clip.length, 60);
        }
        if (folder == "Music" || folder == "Ambience" || folder == "Loops")
            ExpectNoSeam(sound.Channel(0));
        else
            EXPECT_LT(std::max(std::abs(sound.samples.front()), std::abs(sound.samples.back())), 0.02f) << "a click";
    }
    EXPECT_LT(bytes, 15'000'000u);
    EXPECT_EQ(clips.Get("vorsa").length, clips.Get("bonus_music").length) << "the game swaps them in mid-bar";
}

TEST(SoundFiles, ExistForEveryNameThatTheCodePlays) {
    const ClipLibrary clips(ContentFolder() / "Sounds");
    const std::regex call(R"(\bPlay(?:Sound\w*|Music|OneShot)\(([^,;]*))");
    // Matches a literal at the start or after `?` or `:`, so `on ? "a" : "b"` gives both names,
    // while `"step" + n` gives none, being only part of a name.
    const std::regex wholeName(R"re((?:^|[?:])\s*"([^"]+)"(?!\s*\+))re");
    ForEachLiteralInCalls(call, wholeName, [&](const std::string& name, const std::string& file) {
        EXPECT_TRUE(clips.Has(name)) << file << " plays " << name;
    });
}

} // namespace
} // namespace Vorsa
