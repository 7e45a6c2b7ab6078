#pragma once

#include "crash/Drive.h"
#include "crash/Save.h"

#include <random>
#include <vector>

namespace Vorsa::Crash {

namespace fs = std::filesystem;

/// What the step after a moment spends money on, if anything.
enum class Spend { Nothing, CollectingLevel, DeliveringLevel, Manager };

/// A change that the game has queued for the save, and when the driver had reported it.
struct Change {
    State after;
    Clock::time_point known;
    std::string what;
    Purse purse;
    /// The offer for an absence was on screen, unpaid as far as the driver had reported.
    bool offerShown = false;
    /// On the map with a wallet just emptied, where nothing but the offer moves the money.
    bool watched = false;
    /// The game's clock, in UTC ticks.
    int64_t utcTicks = 0;
    Ledger ledger;
    /// The price of the next collecting and delivering level.
    std::array<double, 2> prices{};
    Spend next = Spend::Nothing;
};

/// What the save held after a kill: the latest time that it had seen, and the absence that it still owed.
struct Killed {
    int64_t seenTicks = 0;
    int64_t owed = 0;
};

/// What the command line sets.
struct Settings {
    fs::path drive = "vorsa-drive";
    fs::path folder = "crash";
    int kills = 200;
    uint64_t seed = 1;
    double maxLossMs = 200;
    double longestRun = 2.5;
    bool verbose = false;
};

/// What the trial counts, for its last line.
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
    int offers = 0;
    int killsWithOffer = 0;
    int killsInPurchases = 0;
    int purchasesChecked = 0;
    int longAbsences = 0;
    int unpaidPurchases = 0;
};

/// Runs the driver again and again on one data folder, kills it at random moments, and checks the save after each kill.
class Trial {
public:
    explicit Trial(Settings settings);

    /// Runs the kills; 0 when no fault was found.
    int Run();

private:
    fs::path Data() const;
    fs::path CloudFile() const;
    double Chance(double min, double max);
    void Fault(const std::string& what);

    /// Sends the lines, which spend on `spend`, then a mark, and waits for the mark. False when the driver ended or the
    /// kill came first.
    bool Step(Drive& drive, const std::string& lines, Clock::time_point killAt, Spend spend = Spend::Nothing);
    /// The first moment after a launch offers no more absence than the save owed and the time since it last saw the
    /// clock.
    void CheckAbsence(const Change& launched);
    /// A save kept the time of its moment of play, so that a launch after a kill pays no play as time away.
    void CheckSeenTime(const SavedState& saved, const Change& moment);
    /// A save taken during a purchase holds the level or manager with its price, or neither.
    void CheckPurchase(const SavedState& saved, const Change& before);

    /// Asks for the save to be replaced; the marks that follow tell whether it was. Often the kill comes soon after.
    void Expect(std::string what, State after, Clock::time_point& killAt);

    std::pair<std::string, Spend> Pick();
    /// Goes to the map, where nothing else earns, stays away for days and collects the offer; often the kill comes
    /// while the offer is on screen. False when the run ended.
    bool AwayAndBack(Drive& drive, Clock::time_point& killAt);
    /// The save holds the offer that was on screen, or its payment: never neither, never both.
    void CheckOffer(const SavedState& saved, std::vector<Change>::const_iterator at);
    void Play(Drive& drive, Clock::time_point killAt);
    void PlayOnce(int run);
    void Check(Clock::time_point killed);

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
    /// The steps on the map, whose moments are `watched`.
    bool _watching = false;
    /// The game time that the absences have added to the clock, which the next run starts after.
    double _awaySeconds = 0;
    bool _started = false;
    /// The rebirths of the game that was last given its staff.
    std::optional<int64_t> _staffedGame;
    int _endedInARow = 0;
    std::optional<Killed> _killed;
    bool _launched = false;
};

} // namespace Vorsa::Crash
