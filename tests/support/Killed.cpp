/*
 * Runs the driver program as a separate process, so that it can be killed without ending the test.
 * Its log goes to a temporary folder that lasts as long as the call.
 */
#include "support/Killed.h"

#include "crash/Drive.h"
#include "platform/Clock.h"
#include "support/TempFolder.h"

#include <fstream>
#include <thread>

namespace Vorsa {

std::string PlayAndKill(const std::filesystem::path& data, const std::string& script, int64_t utcTicks) {
    const TempFolder logFolder;
    const std::filesystem::path log = logFolder.Path() / "drive.log";
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vorsa-drive";
    Crash::Drive drive(program, data, log, FormatIsoTime(utcTicks));
    // The mark is appended as it is, so a script that is not empty must end with a line break.
    drive.Send(script + "mark 1\n");
    // One deadline covers the whole script, not each line.
    const auto deadline = Crash::Clock::now() + std::chrono::seconds(30);
    while (const auto line = drive.ReadLine(deadline)) {
        if (!line->starts_with("mark 1 ")) continue;
        // The writer saves ten times a second.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        drive.Kill();
        return "";
    }
    drive.Kill();
    std::ifstream in(log);
    std::string last = "the driver ended without a word";
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) last = line;
    return last;
}

} // namespace Vorsa
