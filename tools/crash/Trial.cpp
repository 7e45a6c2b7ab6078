#include "crash/Trial.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <utility>

namespace Vorsa::Crash {
namespace {

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

std::string LastLine(const fs::path& file) {
    std::ifstream in(file);
    std::string last;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) last = line;
    return last;
}

} // namespace

Trial::Trial(Settings settings) : _settings(std::move(settings)), _dice(_settings.seed) {}

int Trial::Run() {
    fs::remove_all(_settings.folder);
    fs::create_directories(Data());
    // Three runs in a row that end by themselves mean that the game no longer starts.
    for (int run = 0; _figures.kills < _settings.kills && _endedInARow < 3; ++run) PlayOnce(run);
    fmt::print("{} kills, {} faults, {} runs that ended by themselves; {} rebirths and {} cloud loads done, {} cloud "
               "saves asked for; {} kills within 200 ms of a replacement; the largest loss {:.1f} ms; {} drafts left\n",
               _figures.kills, _figures.faults, _figures.stumbles, _figures.rebirths, _figures.cloudLoads,
               _figures.cloudSaves, _figures.killsNearReplace, _figures.largestLossMs, _figures.drafts);
    return _figures.faults == 0 ? 0 : 1;
}

fs::path Trial::Data() const { return _settings.folder / "data"; }

fs::path Trial::CloudFile() const { return Data() / "cloud" / "data"; }

double Trial::Chance(double min, double max) { return std::uniform_real_distribution<double>(min, max)(_dice); }

void Trial::Fault(const std::string& what) {
    ++_figures.faults;
    fmt::print("fault after kill {}: {}\n", _figures.kills, what);
}

bool Trial::Step(Drive& drive, const std::string& lines, Clock::time_point killAt) {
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

void Trial::Expect(std::string what, State after, Clock::time_point& killAt) {
    _pending = after;
    _asked = std::move(what);
    if (Chance(0, 1) < 0.4)
        killAt = std::min(killAt, Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(Chance(0, 0.15))));
}

std::string Trial::Pick() {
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

void Trial::Play(Drive& drive, Clock::time_point killAt) {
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

void Trial::PlayOnce(int run) {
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

void Trial::Check(Clock::time_point killed) {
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
    const auto match =
        std::find_if(_changes.rbegin(), _changes.rend(), [&](const Change& change) { return change.after == state; });
    if (!early && match == _changes.rend()) {
        Fault(fmt::format("the save holds {}, which no moment of the last run had (it began at {})", Describe(state),
                          Describe(_changes.front().after)));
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

} // namespace Vorsa::Crash
