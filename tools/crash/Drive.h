#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>

namespace Vorsa::Crash {

using Clock = std::chrono::steady_clock;

/// The driver, with a pipe to its script and one from its output.
class Drive {
public:
    Drive(const std::filesystem::path& program, const std::filesystem::path& data, const std::filesystem::path& log,
          const std::string& now);
    ~Drive();

    void Send(const std::string& lines);

    /// The next line of output, or nothing when the deadline passes or the driver has ended.
    std::optional<std::string> ReadLine(Clock::time_point deadline);

    bool Ended() const { return _ended; }

    void Kill();
    /// The exit code, or -1 for a kill.
    int Wait();

private:
    pid_t _pid = 0;
    int _script = -1;
    int _output = -1;
    std::string _pending;
    bool _ended = false;
};

} // namespace Vorsa::Crash
