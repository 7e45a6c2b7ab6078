#pragma once

#include "bot/Diary.h"
#include "bot/Finger.h"

#include <optional>

namespace Vorsa {

class WorkplaceController;
struct LocationData;

/// Plays the game as an attentive player without adverts would. It reads the game's state to decide, and acts only by
/// taps and drags.
class Bot {
public:
    struct Habits {
        /// It plays without a break for this long, and from then on in sittings.
        double firstSittingHours = 3;
        double sittingHours = 1;
        double absenceHours = 11;
        bool spendsDiamonds = true;
        bool tellsAll = false;
    };

    Bot(Driver& game, Habits habits, std::ostream& out);

    /// Throws when that takes more play than the limit, or when the game lets it buy nothing for a long time.
    void PlayUntil(const std::string& milestone, double limitHours);

private:
    void TakeTurn();
    /// Gets back to the bare view of a location, and lets the diary look.
    void Settle();
    void Rest();
    void Tell(const std::string& event) const;

    // BotRewards.cpp
    /// Gets past strips, speeches, adverts and dialogs, taking whatever they give.
    void ClearTheScreen();
    void PunchDrones();
    void OpenChests();
    void CollectTasks();
    void UseBonus();

    // BotBuying.cpp
    void SendIdleWorkers();
    void Shop();
    /// The price of the manager that a workplace lacks, if one can be hired.
    std::optional<double> FillVacancy();
    bool BuyFloor(bool forDiamonds);
    void Upgrade(const WorkplaceController& workplace, int64_t levels);
    bool CanBuyAnything() const;

    // BotTravel.cpp
    /// The dearest location that is owned, and the cheapest that is not; the latter may be null.
    static const LocationData& Home();
    static const LocationData* NextLocation();
    static double NextFloorPrice(const LocationData& location);
    /// With enough to get it going.
    static double MovingPrice(const LocationData& location);
    void ChoosePlace();
    void Travel(const LocationData& location);

    Driver& _game;
    Habits _habits;
    Finger _finger;
    Diary _diary;
    double _sittingEnd;
    double _nextTasksVisit = 0;
    double _nextJourney = 0;
};

} // namespace Vorsa
