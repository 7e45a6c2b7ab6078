// Plays the real game through the driver and kills it (SIGKILL) at random moments, then checks the save: that it opens,
// passes SQLite's integrity check, holds one game whole (never a mix across a rebirth or a cloud load), and lacks at
// most the last moments of play. docs/robustness.md tells how to run it.

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <poll.h>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr char MarkName[] = "drive_mark";
constexpr char RebirthName[] = "rebirthKey";

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

/// What identifies a moment of play in the save: the game (its rebirths, and the marks a cloud copy brought back) and
/// the last mark that the driver wrote.
struct State {
    int64_t rebirths = 0;
    std::optional<int64_t> mark;
    bool operator==(const State&) const = default;
};

std::string Describe(const State& state) {
    return fmt::format("rebirths {}, mark {}", state.rebirths, state.mark ? std::to_string(*state.mark) : "none");
}

/// A change that the game has queued for the save, and when the driver had reported it.
struct Change {
    State after;
    Clock::time_point known;
    std::string what;
};

struct SavedState {
    std::optional<State> state;
    std::string fault;
};

int64_t ReadLong(sqlite3* db, const char* name, bool& found) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT Value FROM HashedLong WHERE PrefName = ?", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, name, -1, SQLITE_STATIC);
    found = statement && sqlite3_step(statement) == SQLITE_ROW;
    const int64_t value = found ? sqlite3_column_int64(statement, 0) : 0;
    sqlite3_finalize(statement);
    return value;
}

/// Opens a copy of the save, as the game would after the kill, and leaves the save itself for the next run.
SavedState ReadSave(const fs::path& data, const fs::path& scratch) {
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    if (!fs::exists(data / "vorsa.db")) return {std::nullopt, "the save is missing"};
    for (const char* suffix : {"", "-wal"}) {
        const fs::path file = data / (std::string("vorsa.db") + suffix);
        if (fs::exists(file)) fs::copy_file(file, scratch / file.filename());
    }

    sqlite3* db = nullptr;
    SavedState saved;
    if (sqlite3_open_v2((scratch / "vorsa.db").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        saved.fault = fmt::format("the save does not open: {}", sqlite3_errmsg(db));
        sqlite3_close(db);
        return saved;
    }
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    const bool stepped = check && sqlite3_step(check) == SQLITE_ROW;
    const std::string verdict = stepped ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : "";
    sqlite3_finalize(check);
    if (verdict != "ok") {
        saved.fault = fmt::format("integrity_check says {}", stepped ? verdict : sqlite3_errmsg(db));
    } else {
        bool found = false;
        State state;
        state.rebirths = ReadLong(db, RebirthName, found);
        if (const int64_t mark = ReadLong(db, MarkName, found); found) state.mark = mark;
        saved.state = state;
    }
    sqlite3_close(db);
    return saved;
}

/// The game and state the cloud copy holds, if there is one that can be read.
std::optional<State> ReadCloudCopy(const fs::path& file, std::string& fault) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    const auto copy = nlohmann::json::parse(in, nullptr, false);
    const auto longs = copy.is_object() ? copy.find("Vorsa.Library.Data.HashedLong") : copy.end();
    if (!copy.is_object() || longs == copy.end() || !longs->is_string()) {
        fault = "the cloud copy is damaged";
        return std::nullopt;
    }
    State state;
    for (const auto& row : nlohmann::json::parse(longs->get<std::string>(), nullptr, false)) {
        if (!row.is_object() || !row.contains("PrefName") || !row.contains("Value")) continue;
        if (row["PrefName"] == RebirthName) state.rebirths = row["Value"].get<int64_t>();
        if (row["PrefName"] == MarkName) state.mark = row["Value"].get<int64_t>();
    }
    return state;
}

std::string LastLine(const fs::path& file) {
    std::ifstream in(file);
    std::string last;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) last = line;
    return last;
}

/// The driver, with a pipe to its script and one from its output.
class Drive {
public:
    Drive(const fs::path& program, const fs::path& data, const fs::path& log, const std::string& now) {
        int script[2];
        int output[2];
        if (pipe2(script, O_CLOEXEC) || pipe2(output, O_CLOEXEC)) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, script[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        std::vector<std::string> words{
            program.string(), "--testing-panel", "--data-dir", data.string(), "--now", now, "-"};
        std::vector<char*> argv;
        argv.reserve(words.size() + 1);
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        const int failed = posix_spawn(&_pid, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(script[0]);
        close(output[1]);
        _script = script[1];
        _output = output[0];
        if (failed) throw std::runtime_error("cannot start " + program.string());
    }

    ~Drive() {
        Kill();
        close(_script);
        close(_output);
    }

    void Send(const std::string& lines) {
        // A driver that has stopped reading makes the write fail; the next read then notices that it has ended.
        [[maybe_unused]] const ssize_t written = write(_script, lines.data(), lines.size());
    }

    /// The next line of output, or nothing when the deadline passes or the driver has ended.
    std::optional<std::string> ReadLine(Clock::time_point deadline) {
        while (true) {
            if (const size_t end = _pending.find('\n'); end != std::string::npos) {
                std::string line = _pending.substr(0, end);
                _pending.erase(0, end + 1);
                return line;
            }
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return std::nullopt;
            pollfd watched{_output, POLLIN, 0};
            if (poll(&watched, 1, static_cast<int>(left)) <= 0) continue;
            char buffer[4096];
            const ssize_t read = ::read(_output, buffer, sizeof buffer);
            if (read <= 0) {
                _ended = true;
                return std::nullopt;
            }
            _pending.append(buffer, static_cast<size_t>(read));
        }
    }

    bool Ended() const { return _ended; }

    void Kill() {
        if (_pid <= 0) return;
        kill(_pid, SIGKILL);
        Wait();
    }

    /// The exit code, or -1 for a kill.
    int Wait() {
        int status = 0;
        waitpid(std::exchange(_pid, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t _pid = 0;
    int _script = -1;
    int _output = -1;
    std::string _pending;
    bool _ended = false;
};

struct Settings {
    fs::path drive = "vorsa-drive";
    fs::path folder = "crash";
    int kills = 200;
    uint64_t seed = 1;
    double maxLossMs = 200;
    double longestRun = 2.5;
    bool verbose = false;
};

struct Figures {
    int kills = 0;
    int faults = 0;
    int stumbles = 0;
    int rebirths = 0;
    int cloudLoads = 0;
    int cloudSaves = 0;
    int killsNearReplace = 0;
    int drafts = 0;
    double largestLossMs = 0;
};

class Trial {
public:
    explicit Trial(Settings settings) : _settings(std::move(settings)), _dice(_settings.seed) {}

    int Run() {
        fs::remove_all(_settings.folder);
        fs::create_directories(Data());
        // Three runs in a row that end by themselves mean that the game no longer starts.
        for (int run = 0; _figures.kills < _settings.kills && _endedInARow < 3; ++run) PlayOnce(run);
        fmt::print(
            "{} kills, {} faults, {} runs that ended by themselves; {} rebirths and {} cloud loads done, {} cloud "
            "saves asked for; {} kills within 200 ms of a replacement; the largest loss {:.1f} ms; {} drafts left\n",
            _figures.kills, _figures.faults, _figures.stumbles, _figures.rebirths, _figures.cloudLoads,
            _figures.cloudSaves, _figures.killsNearReplace, _figures.largestLossMs, _figures.drafts);
        return _figures.faults == 0 ? 0 : 1;
    }

private:
    fs::path Data() const { return _settings.folder / "data"; }
    fs::path CloudFile() const { return Data() / "cloud" / "data"; }

    double Chance(double min, double max) { return std::uniform_real_distribution<double>(min, max)(_dice); }

    void Fault(const std::string& what) {
        ++_figures.faults;
        fmt::print("fault after kill {}: {}\n", _figures.kills, what);
    }

    /// Sends the lines, then a mark, and waits for the mark. False when the driver ended or the kill came first.
    bool Step(Drive& drive, const std::string& lines, Clock::time_point killAt) {
        const int64_t mark = ++_lastMark;
        _inFlight = mark;
        drive.Send(fmt::format("{}mark {}\n", lines, mark));
        const std::string expected = fmt::format("mark {} ", mark);
        while (const auto line = drive.ReadLine(killAt)) {
            if (!line->starts_with(expected)) continue;
            const auto now = Clock::now();
            _inFlight.reset();
            if (const int64_t generation = std::stoll(line->substr(expected.size())); generation != _generation) {
                if (!_pending || generation != _generation + 1)
                    Fault(fmt::format("the save was replaced unasked before mark {}", mark));
                // The replacement happened after the mark before, which is when it counts from.
                else {
                    _changes.push_back({*std::exchange(_pending, std::nullopt), _changes.back().known, _asked});
                    ++(_asked == "rebirth" ? _figures.rebirths : _figures.cloudLoads);
                }
                _generation = generation;
            }
            State marked = _changes.back().after;
            marked.mark = mark;
            _changes.push_back({marked, now, "mark"});
            return true;
        }
        return false;
    }

    /// Asks for the save to be replaced; the marks that follow tell whether it was. Often the kill comes soon after.
    void Expect(std::string what, State after, Clock::time_point& killAt) {
        _pending = after;
        _asked = std::move(what);
        if (Chance(0, 1) < 0.4)
            killAt = std::min(killAt, Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                         std::chrono::duration<double>(Chance(0, 0.15))));
    }

    std::string Pick() {
        struct Action {
            double weight;
            const char* lines;
        };
        static const std::vector<Action> Actions{
            {4, "wait {:.2f}\n"},
            {2, "try-tap Testing/Open\nwait 0.4\ntry-tap Money/Add\ntry-tap dialog_testing/Frame/Close\nwait 0.4\n"},
            {2, "try-tap Collecting/Body/UpgradeSign\nwait 0.4\ntry-tap dialog_buy_upgrades/Frame/Buy\n"
                "try-tap dialog_buy_upgrades/Frame/Close\nwait 0.4\n"},
            {2, "try-tap Delivering/Body/UpgradeSign\nwait 0.4\ntry-tap dialog_buy_upgrades/Frame/Buy\n"
                "try-tap dialog_buy_upgrades/Frame/Close\nwait 0.4\n"},
            {1, "try-tap Frame/Close\nwait 0.4\n"}};
        double total = 0;
        for (const Action& action : Actions) total += action.weight;
        double roll = Chance(0, total);
        for (const Action& action : Actions) {
            if ((roll -= action.weight) < 0) return fmt::format(fmt::runtime(action.lines), Chance(0.05, 1));
        }
        return "wait 0.1\n";
    }

    void Play(Drive& drive, Clock::time_point killAt) {
        if (!Step(drive, "skip-tutorial\nuntil TopBar/Settings\n", killAt)) return;
        while (Clock::now() < killAt) {
            const double roll = Chance(0, 1);
            const bool reborn = _changes.back().after.rebirths > _changes.front().after.rebirths;
            if (reborn) {
                // The new game begins with the tutorial, whose pointers leave nothing else to tap.
                if (!Step(drive, fmt::format("wait {:.2f}\n", Chance(0.05, 0.5)), killAt)) return;
            } else if (roll < 0.02) {
                Expect("rebirth", {_changes.back().after.rebirths + 1, std::nullopt}, killAt);
                if (!Step(drive, "try-tap Testing/Open\nwait 0.4\ntry-tap 608 1026\nwait 0.1\n", killAt)) return;
            } else if (roll < 0.06) {
                std::string fault;
                const auto copy = ReadCloudCopy(CloudFile(), fault);
                if (!copy) continue;
                Expect("cloud load", *copy, killAt);
                if (!Step(drive, "try-tap TopBar/Settings\nwait 0.4\ntry-tap dialog_settings/Frame/Load\nwait 0.1\n",
                          killAt) ||
                    !Step(drive, "until TopBar/Settings\n", killAt))
                    return;
            } else if (roll < 0.1) {
                ++_figures.cloudSaves;
                if (!Step(drive,
                          "try-tap TopBar/Settings\nwait 0.4\ntry-tap dialog_settings/Frame/Save\nwait 0.1\n"
                          "try-tap dialog_settings/Frame/Close\nwait 0.4\n",
                          killAt))
                    return;
            } else if (!Step(drive, Pick(), killAt)) {
                return;
            }
        }
    }

    void PlayOnce(int run) {
        // Each run starts an hour after the one before, as a player coming back would.
        const auto now = fmt::format("2026-01-{:02}T{:02}:00:00Z", 5 + run / 24, run % 24);
        const auto started = Clock::now();
        const auto killAt = started + std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double>(Chance(0.05, _settings.longestRun)));
        _changes = {{_saved, started, "start"}};
        _pending.reset();
        _inFlight.reset();
        _generation = 0;

        Drive drive(_settings.drive, Data(), _settings.folder / "drive.log", now);
        Play(drive, killAt);
        const bool ended = drive.Ended();
        if (ended) {
            // The driver stops at the game's first error, and the game stops at a save that it refuses.
            ++_figures.stumbles;
            ++_endedInARow;
            Fault(fmt::format("run {}: the driver ended by itself with code {}: {}", run, drive.Wait(),
                              LastLine(_settings.folder / "drive.log")));
        } else {
            drive.Kill();
            ++_figures.kills;
            _endedInARow = 0;
        }
        Check(Clock::now());
    }

    void Check(Clock::time_point killed) {
        // A kill before the first run made its save leaves nothing to check.
        if (!_started && !fs::exists(Data() / "vorsa.db")) return;
        _started = true;
        const SavedState saved = ReadSave(Data(), _settings.folder / "check");
        if (!saved.state) {
            Fault(saved.fault);
            return;
        }
        std::string cloudFault;
        ReadCloudCopy(CloudFile(), cloudFault);
        if (!cloudFault.empty()) Fault(cloudFault);
        // A kill while a file is being replaced leaves its draft behind; the file itself stays whole.
        _figures.drafts = 0;
        for (const fs::path& folder : {Data(), Data() / "cloud"}) {
            std::error_code missing;
            for (const auto& entry : fs::directory_iterator(folder, missing))
                _figures.drafts += entry.path().extension() == ".tmp" ? 1 : 0;
        }

        // What the driver had not reported yet may have reached the save too.
        const State& state = *saved.state;
        std::vector<State> unreported;
        if (_pending) unreported.push_back(*_pending);
        for (State before : {_changes.back().after, _pending.value_or(_changes.back().after)}) {
            before.mark = _inFlight;
            if (_inFlight) unreported.push_back(before);
        }
        const bool early = std::ranges::find(unreported, state) != unreported.end();
        const auto match = std::find_if(_changes.rbegin(), _changes.rend(),
                                        [&](const Change& change) { return change.after == state; });
        if (!early && match == _changes.rend()) {
            Fault(fmt::format("the save holds {}, which no moment of the last run had (it began at {})",
                              Describe(state), Describe(_changes.front().after)));
            // The next run starts from what the save holds, so that one fault is reported once.
            _saved = state;
            return;
        }

        // The oldest change that the driver had reported and the save lacks.
        double lossMs = 0;
        std::string lost;
        if (const auto later = early ? _changes.end() : match.base(); later != _changes.end()) {
            lossMs = MillisecondsBetween(later->known, killed);
            lost = later->what;
        }
        bool nearReplace = _pending.has_value();
        for (const Change& change : _changes) {
            if (change.what != "mark" && change.what != "start" && MillisecondsBetween(change.known, killed) < 200)
                nearReplace = true;
        }
        _figures.killsNearReplace += nearReplace ? 1 : 0;
        _figures.largestLossMs = std::max(_figures.largestLossMs, lossMs);
        if (lossMs > _settings.maxLossMs)
            Fault(fmt::format("the save lacks a {} that was made {:.1f} ms before the kill", lost, lossMs));
        if (_settings.verbose)
            fmt::print("kill {}: {}, lost {:.1f} ms{}\n", _figures.kills, Describe(state), lossMs,
                       nearReplace ? " (near a replacement)" : "");
        _saved = state;
    }

    Settings _settings;
    std::mt19937_64 _dice;
    Figures _figures;
    State _saved;
    /// What the driver reported in this run, the state at its start first.
    std::vector<Change> _changes;
    std::optional<State> _pending;
    std::string _asked;
    std::optional<int64_t> _inFlight;
    int64_t _generation = 0;
    int64_t _lastMark = 0;
    bool _started = false;
    int _endedInARow = 0;
};

} // namespace

int main(int argc, char** argv) {
    Settings settings;
    CLI::App app("Kills the game at random moments and checks its save after each kill");
    app.add_option("--drive", settings.drive, "The driver program")->capture_default_str();
    app.add_option("--folder", settings.folder, "A folder of its own; it is emptied first")->capture_default_str();
    app.add_option("--kills", settings.kills)->capture_default_str();
    app.add_option("--seed", settings.seed, "Seeds the moments of the kills and the actions")->capture_default_str();
    app.add_option("--max-loss-ms", settings.maxLossMs, "The play a save may lack")->capture_default_str();
    app.add_option("--longest-run", settings.longestRun, "Seconds before a kill, at most")->capture_default_str();
    app.add_flag("--verbose", settings.verbose, "A line for each kill");
    CLI11_PARSE(app, argc, argv);
    std::signal(SIGPIPE, SIG_IGN);
    // A long trial is followed as it goes.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        return Trial(settings).Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "vorsa-crash: {}\n", error.what());
        return 2;
    }
}
