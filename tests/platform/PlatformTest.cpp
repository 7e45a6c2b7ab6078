/*
 * Checks the layer between the game and the operating system: reading times, stored preferences,
 * signals, a broken output pipe and the data folder. The tests use real files in a temporary
 * folder and real signals and pipes in their own process, so the handlers they install stay in
 * place afterwards.
 */
#include "platform/Platform.h"

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/HangUp.h"
#include "platform/Preferences.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <spdlog/sinks/ansicolor_sink.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>

namespace Vorsa {
namespace {

using namespace testing;

TEST(Clock, ReadsOnlyRealUtcTimes) {
    EXPECT_EQ(ParseIsoTime("0001-01-01T00:00:00Z"), 0);
    // Times are ticks of 100 nanoseconds since the start of year 1, so one second adds 10,000,000.
    EXPECT_EQ(ParseIsoTime("1970-01-01T00:00:01Z"), 621'355'968'010'000'000);
    EXPECT_EQ(FormatIsoTime(ParseIsoTime("2024-02-29T23:59:58Z").value()), "2024-02-29T23:59:58Z");
    // Refused are a leap day in a common year, hour 24, a missing T and Z, and numbers without
    // leading zeros.
    for (const char* text :
         {"", "2026-02-29T00:00:00Z", "2026-01-05T24:00:00Z", "2026-01-05 12:00:00", "2026-1-5T1:0:0Z"})
        EXPECT_EQ(ParseIsoTime(text), std::nullopt) << text;
}

TEST(Preferences, KeepTheirTypesAndFallBackFromADamagedFile) {
    const TempFolder folder;
    const auto file = folder.Path() / "preferences.json";
    {
        // The block ends this object before the file is opened again, so the values checked below
        // come from the disk.
        Preferences preferences(file);
        preferences.SetInt("count", 3);
        preferences.SetFloat("level", -12);
        preferences.SetString("language", "es");
    }
    const Preferences reopened(file);
    EXPECT_EQ(reopened.GetInt("count"), 3);
    EXPECT_EQ(reopened.GetFloat("level"), -12);
    EXPECT_EQ(reopened.GetString("language"), "es");
    // Asking for a text as a number gives the fallback and no error.
    EXPECT_EQ(reopened.GetInt("language", 9), 9);

    // The text breaks off inside a key. Even the complete "count" before it is dropped, so a
    // damaged file counts as empty.
    ReplaceFile(file, "{\"count\": 3, \"le");
    EXPECT_FALSE(Preferences(file).HasKey("count"));
}

TEST(Platform, AClosedTerminalIsNotedForTheQuitInsteadOfEndingTheGame) {
    WatchHangUp();
    EXPECT_FALSE(TakeHangUp());
    // raise returns after the handler has run, so the note is there at once. Taking it clears it,
    // and the second call finds nothing.
    std::raise(SIGHUP);
    EXPECT_TRUE(TakeHangUp());
    EXPECT_FALSE(TakeHangUp());
}

TEST(Platform, AStandardOutputWithoutAReaderLosesTheLogButNotTheGame) {
    // Without this the write to a pipe with no reader would raise SIGPIPE, whose default action
    // ends the process.
    IgnoreClosedPipes();
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    close(ends[0]);
    FILE* output = fdopen(ends[1], "w");
    ASSERT_NE(output, nullptr);
    spdlog::logger logger("closed", std::make_shared<spdlog::sinks::ansicolor_sink<spdlog::details::console_mutex>>(
                                        output, spdlog::color_mode::always));
    // Flushing at each info line makes the logger write at once and meet the closed pipe inside
    // the checked call.
    logger.flush_on(spdlog::level::info);
    EXPECT_NO_THROW(logger.info("a line that nobody reads"));
    // A direct write proves that the pipe really is broken, which the silent logger alone would
    // not show.
    EXPECT_EQ(write(ends[1], "x", 1), -1);
    EXPECT_EQ(errno, EPIPE);
    std::fclose(output);
}

TEST(Platform, RefusesAFolderThatIsInUseOrCannotBeWrittenAndSweepsTheDraftsOfKilledGames) {
    const TempFolder folder;
    ScriptedClock clock(0);
    const auto start = [&](const std::filesystem::path& dataDir) {
        const Platform platform({dataDir, {}, true}, clock);
    };
    {
        // While this one lives, the folder is taken. The failed second start must leave Current
        // pointing to it, and its end frees the folder for the start below.
        const Platform first({folder.Path(), {}, true}, clock);
        EXPECT_THAT([&] { start(folder.Path()); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
        EXPECT_EQ(&Platform::Current(), &first);
    }
    EXPECT_NO_THROW(start(folder.Path()));

    // What a game killed while it replaced its preferences leaves, and what is no draft of ours.
    for (const char* name : {"preferences.json.4242.tmp", "notes.tmp", "a.b.tmp", "vorsa.db"})
        ReplaceFile(folder.Path() / name, "");
    start(folder.Path());
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "preferences.json.4242.tmp"));
    // Ending in .tmp is not enough to be swept: names without the number before that ending stay.
    for (const char* name : {"notes.tmp", "a.b.tmp", "vorsa.db"})
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / name)) << name;

    // A plain file stands where a parent folder would be needed, so the data folder cannot be
    // made.
    ReplaceFile(folder.Path() / "file", "");
    EXPECT_THAT([&] { start(folder.Path() / "file/below"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot be written")));
}

} // namespace
} // namespace Vorsa
