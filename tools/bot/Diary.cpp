/*
 * Keeps the played time, the longest waits and the milestones reached. Observe derives milestones
 * from the save and hands them to Mark, which prints a row the first time a name turns up. Played
 * time is the clock since construction less the absences reported, so an absence must be noted
 * before the time is read again.
 */
#include "bot/Diary.h"

#include "economy/VorsaContext.h"
#include "economy/VorsaDataHelper.h"
#include "economy/income/IncomeUtils.h"
#include "economy/records/Location.h"
#include "economy/setup/LocationDataContainer.h"
#include "economy/setup/SettingsHolder.h"
#include "economy/wallet/PlayerState.h"
#include "platform/Clock.h"
#include "story/locks/LockUtils.h"

#include <fmt/ostream.h>

namespace Vorsa {
namespace {

// The order matters: Observe adds up income along this list, and a location leads when it beats
// the sum of those before it.
constexpr std::pair<LocationType, const char*> Places[]{{LocationType::City, "city"},
                                                        {LocationType::Bank, "bank"},
                                                        {LocationType::Village, "village"},
                                                        {LocationType::Desert, "desert"}};
constexpr char Row[] = "{:<14}{:>9}{:>16}{:>14}{:>12}{:>10}\n";

std::string AsTime(double seconds) {
    // Rounding comes first, so that seconds cannot show as 60; 3,725 s gives 1:02:05.
    const auto whole = std::llround(seconds);
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

} // namespace

Diary::Diary(const ScriptedClock& clock, std::ostream& out) : _clock(clock), _out(out), _startTicks(clock.UtcTicks()) {
    fmt::print(_out, Row, "milestone", "played", "nothing to buy", "no purchase", "earned", "diamonds");
}

double Diary::SecondsPlayed() const {
    return static_cast<double>(_clock.UtcTicks() - _startTicks) / TicksPerSecond - _secondsAway;
}

void Diary::NotePurchase() {
    // The wait has to be measured before the purchase time is moved up, or it would be zero.
    _longestSaving = std::max(_longestSaving, SecondsSincePurchase());
    _lastPurchase = SecondsPlayed();
}

void Diary::Note(const std::string& event) const {
    _out << "  " << AsTime(SecondsPlayed()) << ' ' << event << std::endl;
}

void Diary::Observe(bool canBuy) {
    // Measured before the reset below, so the wait that ends with this call is still counted in
    // full.
    _longestUnable = std::max(_longestUnable, SecondsPlayed() - _lastAbleToBuy);
    if (canBuy) _lastAbleToBuy = SecondsPlayed();

    VorsaDataHelper& store = VorsaContext::DataHelper();
    const LocationDataContainer& locations = *VorsaContext::SettingsHolder().LocationDataContainer;
    double earlierIncome = 0;
    for (const auto& [type, name] : Places) {
        const auto location = store.GetLocation(type);
        if (!location || !location->Purchased) continue;
        if (location->TotalIncomes > 0) Mark("coin");
        const double income = IncomeUtils::GetActiveIncomePerSecond(locations.Get(type));
        if (type != LocationType::City) {
            Mark(name);
            if (income > earlierIncome) Mark(fmt::format("{}-leads", name));
        }
        // Added after the comparison, so a location is not measured against its own income.
        earlierIncome += income;
        for (const auto& floor : store.GetRobberyWorkplaces(type)) Mark(fmt::format("{}-{}", name, floor->Number));
    }
    if (LockUtils::IsAvailable(LockType::EnableButtonUpgradeBully)) Mark("managers");
    if (LockUtils::IsAvailable(LockType::EnableMapButton)) Mark("map");
}

void Diary::Mark(const std::string& milestone) {
    // Observe reports the same names again and again; insertion succeeds the first time alone, so
    // one row is printed per milestone.
    if (!_reached.insert(milestone).second) return;
    double earned = 0;
    for (const auto& [type, name] : Places)
        if (const auto location = VorsaContext::DataHelper().GetLocation(type)) earned += location->TotalIncomes;
    // The exchange prints the longest waits and clears them for the next row, so a second
    // milestone found in the same Observe shows 0:00:00 for both.
    fmt::print(_out, Row, milestone, AsTime(SecondsPlayed()), AsTime(std::exchange(_longestUnable, 0)),
               AsTime(std::exchange(_longestSaving, 0)), fmt::format("{:.1e}", earned),
               PlayerState::GetDiamondsCount());
    _out.flush();
}

} // namespace Vorsa
