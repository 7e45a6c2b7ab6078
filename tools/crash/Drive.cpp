/*
 * Runs the driver program as a child process, writes script lines to its standard input and reads
 * its standard output line by line against a deadline. Bytes that arrive beyond one line wait in
 * _pending for the next call. Wait, which Kill also uses, reaps the child and sets _pid to 0, so
 * the destructor kills only a child that has not been reaped.
 */
#include "crash/Drive.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace Vorsa::Crash {

Drive::Drive(const std::filesystem::path& program, const std::filesystem::path& data, const std::filesystem::path& log,
             const std::string& now) {
    int script[2];
    int output[2];
    // Without close-on-exec the child would inherit the writing end of its own script and never
    // see the script end. The copies made by dup2 do not carry the flag.
    if (pipe2(script, O_CLOEXEC) || pipe2(output, O_CLOEXEC)) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, script[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    std::vector<std::string> words{program.string(), "--testing-panel", "--data-dir", data.string(), "--now", now, "-"};
    // These pointers lead into words, which must stay unchanged until the spawn.
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int failed = posix_spawn(&_pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the child's writing end, reading the output would never report its
    // end.
    close(script[0]);
    close(output[1]);
    _script = script[1];
    _output = output[0];
    if (failed) throw std::runtime_error("cannot start " + program.string());
}

Drive::~Drive() {
    Kill();
    close(_script);
    close(_output);
}

void Drive::Send(const std::string& lines) {
    // A driver that has stopped reading makes the write fail; the next read then notices that it has ended.
    [[maybe_unused]] const ssize_t written = write(_script, lines.data(), lines.size());
}

std::optional<std::string> Drive::ReadLine(Clock::time_point deadline) {
    while (true) {
        // Buffered lines come before the deadline check, so one already held is returned even when
        // time is up.
        if (const size_t end = _pending.find('\n'); end != std::string::npos) {
            std::string line = _pending.substr(0, end);
            _pending.erase(0, end + 1);
            return line;
        }
        // Rounded up, so that 0.3 ms left becomes a poll of 1 ms and does not count as passed.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return std::nullopt;
        pollfd watched{_output, POLLIN, 0};
        if (poll(&watched, 1, static_cast<int>(left)) <= 0) continue;
        char buffer[4096];
        const ssize_t read = ::read(_output, buffer, sizeof buffer);
        // An unfinished last line stays in _pending and is not returned.
        if (read <= 0) {
            _ended = true;
            return std::nullopt;
        }
        _pending.append(buffer, static_cast<size_t>(read));
    }
}

void Drive::Kill() {
    // To kill, a pid of 0 means this whole process group, so a reaped child must stop here.
    if (_pid <= 0) return;
    kill(_pid, SIGKILL);
    Wait();
}

int Drive::Wait() {
    int status = 0;
    waitpid(std::exchange(_pid, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace Vorsa::Crash
