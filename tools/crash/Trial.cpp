#include "crash/Trial.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

namespace Vorsa::Crash {
namespace {

/// A hundred days away.
constexpr int AwaySeconds = 100 * 86400;
/// The game keeps an absence shorter than this to itself.
constexpr int64_t ShortestOffer = 120 * 10'000'000LL;

/// A floor, so that time away earns and is offered once it has its managers.
constexpr char Staffing[] =
    "wait 2\ntry-tap dialog_daily_prizes/Frame/Close\nwait 0.5\ntry-tap Collect\nwait 1\ntry-tap Frame/Close\nwait 0.4\n"
    "try-tap Testing/Open\nwait 0.4\ntry-tap Money/Add\ntry-tap Diamonds/Add\ntry-tap dialog_testing/Frame/Close\n"
    "wait 0.4\ntry-drag BuyBoard/Track/Handle -500 0 0.3\nwait 1\n";
/// Each of the three managers is hired in a step of its own, whose price the trial follows.
constexpr std::array<const char*, 3> Hires{
    "try-tap Floor1/Body/Manager/Button\nwait 1\ntry-tap dialog_hire_manager/Frame/Confirm\nwait 1\n"
    "try-tap Frame/Close\nwait 0.5\n",
    "try-tap Collecting/Body/Manager/Button\nwait 1\ntry-tap dialog_hire_manager/Frame/Confirm\nwait 1\n"
    "try-tap Frame/Close\nwait 0.5\n",
    "try-tap Delivering/Body/Manager/Button\nwait 1\ntry-tap dialog_hire_manager/Frame/Confirm\nwait 1\n"
    "try-tap Frame/Close\nwait 0.5\n"};

/// What the game may add to an absence beyond the time since the kill: the clock moves in frames, and the times
/// that it keeps are whole seconds at most; two seconds cover both with room to spare.
constexpr int64_t AbsenceMargin = 2 * 10'000'000LL;
/// No manager costs less.
constexpr double LeastManagerPrice = 100;
/// Empties the wallet and gives it the testing panel's ten billion, so that it shows a price to the last coin.
constexpr char SmallWallet[] = "try-tap Testing/Open\nwait 0.4\ntry-tap Money/Remove\ntry-tap Money/Add\n"
                               "try-tap dialog_testing/Frame/Close\nwait 0.4\n";
/// Between 0001-01-01, where the game's ticks start, and 1970-01-01.
constexpr int64_t UnixEpochSeconds = 62'135'596'800;

/// The save keeps fifteen digits of the wallet.
bool SameMoney(double a, double b) { return std::abs(a - b) <= 1e-14 * std::max(std::abs(a), std::abs(b)); }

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
    fmt::print(
        "{} kills, {} faults, {} runs that ended by themselves; {} rebirths and {} cloud loads done, {} cloud "
        "saves asked for; {} kills within 200 ms of a replacement; the largest loss {:.1f} ms; {} drafts left; "
        "{} absences offered, {} kills with an offer on screen; {} launches that offered more absence than had "
        "passed; {} kills during a purchase, {} of them with a wallet that shows the price, {} purchases stored without "
        "their price or the reverse\n",
        _figures.kills, _figures.faults, _figures.stumbles, _figures.rebirths, _figures.cloudLoads, _figures.cloudSaves,
        _figures.killsNearReplace, _figures.largestLossMs, _figures.drafts, _figures.offers, _figures.killsWithOffer,
        _figures.longAbsences, _figures.killsInPurchases, _figures.purchasesChecked, _figures.unpaidPurchases);
    return _figures.faults == 0 ? 0 : 1;
}

fs::path Trial::Data() const { return _settings.folder / "data"; }

fs::path Trial::CloudFile() const { return Data() / "cloud" / "data"; }

double Trial::Chance(double min, double max) { return std::uniform_real_distribution<double>(min, max)(_dice); }

void Trial::Fault(const std::string& what) {
    ++_figures.faults;
    fmt::print("fault after kill {}: {}\n", _figures.kills, what);
}

bool Trial::Step(Drive& drive, const std::string& lines, Clock::time_point killAt, Spend spend) {
    _changes.back().next = spend;
    const int64_t mark = ++_lastMark;
    _inFlight = mark;
    drive.Send(fmt::format("{}mark {}\n", lines, mark));
    const std::string expected = fmt::format("mark {} ", mark);
    while (const auto line = drive.ReadLine(killAt)) {
        if (!line->starts_with(expected)) continue;
        const auto now = Clock::now();
        _inFlight.reset();
        std::istringstream fields(line->substr(expected.size()));
        int64_t generation = 0;
        Purse purse;
        int offerShown = 0;
        std::string scene;
        Change change;
        fields >> generation >> purse.unpaidAbsence >> purse.money >> offerShown >> scene >> change.utcTicks >>
            change.ledger.earned >> change.ledger.levels[0] >> change.prices[0] >> change.ledger.levels[1] >>
            change.prices[1] >> change.ledger.managers;
        change.ledger.money = purse.money;
        // Once for each offer, however long it stays.
        if (offerShown == 1 && purse.unpaidAbsence < ShortestOffer && !_changes.back().offerShown)
            Fault(fmt::format("the offer on screen at mark {} is not stored: a kill would lose it", mark));
        if (generation != _generation) {
            if (!_pending || generation != _generation + 1)
                Fault(fmt::format("the save was replaced unasked before mark {}", mark));
            // The replacement happened after the mark before, which is when it counts from.
            else {
                _changes.push_back(
                    {*std::exchange(_pending, std::nullopt), _changes.back().known, _asked, _changes.back().purse});
                ++(_asked == "rebirth" ? _figures.rebirths : _figures.cloudLoads);
            }
            _generation = generation;
        }
        change.after = _changes.back().after;
        change.after.mark = mark;
        change.known = now;
        change.what = "mark";
        change.purse = purse;
        change.offerShown = offerShown == 1;
        change.watched = _watching && scene == "MapScene";
        _changes.push_back(change);
        if (!std::exchange(_launched, true)) CheckAbsence(_changes.back());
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

std::pair<std::string, Spend> Trial::Pick() {
    struct Action {
        double weight;
        const char* lines;
        Spend spend = Spend::Nothing;
    };
    static const std::vector<Action> Actions{
        {4, "wait {:.2f}\n"},
        {2, "try-tap Testing/Open\nwait 0.4\ntry-tap Money/Add\ntry-tap dialog_testing/Frame/Close\nwait 0.4\n"},
        {3,
         "try-tap Collecting/Body/UpgradeSign\nwait 0.4\ntry-tap dialog_buy_upgrades/Frame/Buy\n"
         "try-tap dialog_buy_upgrades/Frame/Close\nwait 0.4\n",
         Spend::CollectingLevel},
        {3,
         "try-tap Delivering/Body/UpgradeSign\nwait 0.4\ntry-tap dialog_buy_upgrades/Frame/Buy\n"
         "try-tap dialog_buy_upgrades/Frame/Close\nwait 0.4\n",
         Spend::DeliveringLevel},
        {1, "try-tap Frame/Close\nwait 0.4\n"}};
    double total = 0;
    for (const Action& action : Actions) total += action.weight;
    double roll = Chance(0, total);
    for (const Action& action : Actions) {
        if ((roll -= action.weight) < 0)
            return {fmt::format(fmt::runtime(action.lines), Chance(0.05, 1)), action.spend};
    }
    return {"wait 0.1\n", Spend::Nothing};
}

bool Trial::AwayAndBack(Drive& drive, Clock::time_point& killAt) {
    ++_figures.offers;
    // An empty wallet shows the payment to the last coin; the testing panel's Add squares what is there.
    if (!Step(drive,
              "try-tap Collect\nwait 0.3\ntry-tap Testing/Open\nwait 0.4\ntry-tap Money/Remove\n"
              "try-tap dialog_testing/Frame/Close\nwait 0.4\ntry-tap BottomBar/Map\nwait 1.5\n",
              killAt))
        return false;
    _watching = true;
    _awaySeconds += AwaySeconds;
    const bool played = [&] {
        if (!Step(drive, fmt::format("away {}\nwait 0.5\n", AwaySeconds), killAt)) return false;
        if (Chance(0, 1) < 0.5)
            killAt = std::min(killAt, Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                         std::chrono::duration<double>(Chance(0, 0.3))));
        return Step(drive, "try-tap Collect\nwait 0.5\n", killAt);
    }();
    _watching = false;
    return played && Step(drive, "try-tap Markers/City\nuntil TopBar/Settings\n", killAt);
}

void Trial::Play(Drive& drive, Clock::time_point killAt) {
    if (!Step(drive, "skip-tutorial\nuntil TopBar/Settings\n", killAt)) return;
    if (_staffedGame != _changes.back().after.rebirths) {
        if (!Step(drive, Staffing, killAt)) return;
        for (const char* hire : Hires) {
            if (!Step(drive, hire, killAt, Spend::Manager)) return;
        }
        _staffedGame = _changes.back().after.rebirths;
    }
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
        } else if (roll < 0.1 && Chance(0, 1) < 0.5) {
            if (!AwayAndBack(drive, killAt)) return;
        } else if (roll < 0.1) {
            ++_figures.cloudSaves;
            if (!Step(drive,
                      "try-tap TopBar/Settings\nwait 0.4\ntry-tap dialog_settings/Frame/Save\nwait 0.1\n"
                      "try-tap dialog_settings/Frame/Close\nwait 0.4\n",
                      killAt))
                return;
        } else if (const auto [lines, spend] = Pick(); spend != Spend::Nothing && Chance(0, 1) < 0.5) {
            if (!Step(drive, SmallWallet, killAt) || !Step(drive, lines, killAt, spend)) return;
        } else if (!Step(drive, lines, killAt, spend)) {
            return;
        }
    }
}

void Trial::PlayOnce(int run) {
    // Each run starts an hour after the one before, as a player coming back would, and after the days spent away.
    using namespace std::chrono;
    const auto start = sys_days(year(2026) / January / 5) + hours(run) + seconds(static_cast<int64_t>(_awaySeconds));
    const auto now = fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", time_point_cast<seconds>(start));
    const auto started = Clock::now();
    const auto killAt = started + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(Chance(0.05, _settings.longestRun)));
    _changes = {{_saved, started, "start"}};
    _changes.front().utcTicks = (system_clock::to_time_t(start) + UnixEpochSeconds) * 10'000'000LL;
    _launched = false;
    _pending.reset();
    _inFlight.reset();
    _generation = 0;
    _watching = false;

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
    _killed.reset();
    if (!saved.state) {
        Fault(saved.fault);
        return;
    }
    // The next launch measures the absence from the latest time that the save has seen.
    _killed = Killed{saved.lastSeenTicks, saved.purse.unpaidAbsence};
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

    if (!early) {
        CheckOffer(saved, std::prev(match.base()));
        CheckPurchase(saved, *std::prev(match.base()));
        CheckSeenTime(saved, *std::prev(match.base()));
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

void Trial::CheckSeenTime(const SavedState& saved, const Change& moment) {
    // A replaced save holds the times of the game that replaced it, and one that has seen no time offers nothing.
    if (moment.what != "mark" || saved.lastSeenTicks == 0) return;
    if (saved.lastSeenTicks + AbsenceMargin >= moment.utcTicks) return;
    ++_figures.longAbsences;
    Fault(fmt::format("the save, one moment of mark {}, had last seen the clock {:.1f} s before it: the next launch "
                      "would pay that play again",
                      moment.after.mark.value_or(0), (moment.utcTicks - saved.lastSeenTicks) / 1e7));
}

void Trial::CheckAbsence(const Change& launched) {
    if (!_killed) return;
    const int64_t since = std::max<int64_t>(launched.utcTicks - _killed->seenTicks, 0);
    if (launched.purse.unpaidAbsence <= _killed->owed + since + AbsenceMargin) return;
    ++_figures.longAbsences;
    Fault(fmt::format("the launch offers an absence of {:.1f} s, where the save owed {:.1f} s and at most {:.1f} s had "
                      "passed since the latest time that it had seen",
                      launched.purse.unpaidAbsence / 1e7, _killed->owed / 1e7, since / 1e7));
}

void Trial::CheckPurchase(const SavedState& saved, const Change& before) {
    if (before.next == Spend::Nothing) return;
    ++_figures.killsInPurchases;
    const Ledger& was = before.ledger;
    const Ledger& now = saved.ledger;
    // Earnings move the money and what was earned alike; only a purchase moves the money alone.
    const double spent = was.Unearned() - now.Unearned();
    const double precision = std::max(was.Precision(), now.Precision());
    std::string fault;
    if (before.next == Spend::Manager) {
        const int64_t hired = now.managers - was.managers;
        if (hired == 0 && std::abs(spent) > precision)
            fault = fmt::format("{} paid since mark {} without a manager more", spent, *before.after.mark);
        // A wallet too large to show the price tells nothing more.
        if (LeastManagerPrice <= 2 * precision) return;
        ++_figures.purchasesChecked;
        if (hired > 0 && spent < LeastManagerPrice - precision)
            fault = fmt::format("{} managers more than at mark {}, but {} paid", hired, *before.after.mark, spent);
    } else {
        const size_t kind = before.next == Spend::CollectingLevel ? 0 : 1;
        const char* name = kind == 0 ? "collecting" : "delivering";
        const double price = before.prices[kind];
        const int64_t bought = now.levels[kind] - was.levels[kind];
        if (bought <= 0 && std::abs(spent) > precision)
            fault = fmt::format("{} level {} with {} paid since mark {}, where it was level {}", name, now.levels[kind],
                                spent, *before.after.mark, was.levels[kind]);
        // A level priced above the wallet is given for nothing.
        if (was.money < price || price <= 2 * precision) return;
        ++_figures.purchasesChecked;
        // A level costs no less than the one before it.
        if (bought > 0 && spent < price - precision)
            fault = fmt::format("{} level {} with {} paid since level {}, whose next costs {}", name, now.levels[kind],
                                spent, was.levels[kind], price);
    }
    if (fault.empty()) return;
    ++_figures.unpaidPurchases;
    Fault("the save holds " + fault);
}

void Trial::CheckOffer(const SavedState& saved, std::vector<Change>::const_iterator at) {
    const auto next = std::next(at);
    const bool shown = at->offerShown || (next != _changes.end() && next->offerShown);
    _figures.killsWithOffer += shown ? 1 : 0;
    if (!at->offerShown || !at->watched) return;
    const Purse& before = at->purse;
    const Purse& now = saved.purse;
    const bool owed = now.unpaidAbsence >= before.unpaidAbsence;
    const bool paid = !SameMoney(now.money, before.money);
    // The moment after, when the driver had reported it, says what the payment was.
    if (next != _changes.end() && next->purse.unpaidAbsence < before.unpaidAbsence) {
        const bool asAfter = now.unpaidAbsence == next->purse.unpaidAbsence && SameMoney(now.money, next->purse.money);
        const bool asBefore = owed && !paid;
        if (!asAfter && !asBefore)
            Fault(fmt::format("the save holds an absence of {} ticks and {} money, where the driver had {} and {} with "
                              "the offer on screen and {} and {} after it: the offer was {}",
                              now.unpaidAbsence, now.money, before.unpaidAbsence, before.money,
                              next->purse.unpaidAbsence, next->purse.money, owed ? "paid twice" : "lost"));
        return;
    }
    if (!owed && !paid)
        Fault(fmt::format("the offer of {} ticks on screen is neither in the save ({} ticks) nor paid",
                          before.unpaidAbsence, now.unpaidAbsence));
}

} // namespace Vorsa::Crash
