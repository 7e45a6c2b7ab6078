#pragma once

#include <cstdint>
#include <iosfwd>
#include <set>
#include <string>

namespace Vorsa {

class ScriptedClock;

/// Prints each milestone as the save reaches it, with the time played and the longest waits since the one before.
/// The milestones are `coin`, `managers`, `map`, a location such as `bank`, a floor such as `city-8`, and
/// `bank-leads` and the like for a location that earns more than the earlier ones together.
class Diary {
public:
    Diary(const ScriptedClock& clock, std::ostream& out);

    /// Looks at the save; `canBuy` says whether the wallet covers anything at all that is on sale.
    void Observe(bool canBuy);
    void NotePurchase();
    void NoteAbsence(double seconds) { _secondsAway += seconds; }
    void Note(const std::string& event) const;
    bool Reached(const std::string& milestone) const { return _reached.contains(milestone); }

    double SecondsPlayed() const;
    double SecondsSincePurchase() const { return SecondsPlayed() - _lastPurchase; }

private:
    void Mark(const std::string& milestone);

    const ScriptedClock& _clock;
    std::ostream& _out;
    int64_t _startTicks;
    double _secondsAway = 0;
    double _lastPurchase = 0;
    double _lastAbleToBuy = 0;
    double _longestUnable = 0;
    double _longestSaving = 0;
    std::set<std::string> _reached;
};

} // namespace Vorsa
