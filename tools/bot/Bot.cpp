/*
 * Runs the play loop: a turn clears the screen, tries the errands in a fixed order and then waits,
 * until the diary has seen the milestone. Limits are measured in played seconds, which leave out
 * the breaks between sittings. Settle comes before the errands because several of them, like
 * CanBuyAnything, use the current LocationController without testing for null.
 */
#include "bot/Bot.h"

#include "driver/Driver.h"
#include "engine/scene/Scenes.h"
#include "location/LocationController.h"

#include <fmt/format.h>

namespace Vorsa {
namespace {

constexpr double SecondsPerHour = 3600;
/// A player who had bought nothing for this long would have given up.
constexpr double StuckSeconds = 2 * SecondsPerHour;

} // namespace

Bot::Bot(Driver& game, Habits habits, std::ostream& out)
    : _game(game), _habits(habits), _finger(game), _diary(game.GetClock(), out),
      _sittingEnd(habits.firstSittingHours * SecondsPerHour) {}

void Bot::PlayUntil(const std::string& milestone, double limitHours) {
    _game.RunFrame();
    while (!_diary.Reached(milestone)) {
        if (_diary.SecondsPlayed() > limitHours * SecondsPerHour)
            throw std::runtime_error(fmt::format("{} was not reached in {} hours of play", milestone, limitHours));
        if (_diary.SecondsSincePurchase() > StuckSeconds) throw std::runtime_error("nothing can be bought any more");
        TakeTurn();
    }
    ClearTheScreen();
}

void Bot::TakeTurn() {
    if (PerRun<Scenes>().Current() == "LogoScene") return _game.Wait(1);
    Settle();
    for (const auto errand : {&Bot::SendIdleWorkers, &Bot::PunchDrones, &Bot::OpenChests, &Bot::CollectTasks,
                              &Bot::UseBonus, &Bot::Shop, &Bot::ChoosePlace}) {
        const double before = _diary.SecondsPlayed();
        (this->*errand)();
        // An errand that took time may have left a dialog or another scene behind, so the next one
        // starts from a settled view.
        if (_diary.SecondsPlayed() > before) Settle();
    }
    Rest();
}

void Bot::Settle() {
    ClearTheScreen();
    // The story leads the player off to its side games.
    if (!LocationController::Instance() || PerRun<Scenes>().IsLoading()) {
        _game.Wait(1);
        Travel(Home());
        ClearTheScreen();
    }
    _diary.Observe(CanBuyAnything());
}

void Bot::Rest() {
    // The further the game has come, the less often a player looks at his wallet.
    _game.Wait(std::clamp(_diary.SecondsPlayed() / 200, 0.5, 15.0));
    if (_diary.SecondsPlayed() < _sittingEnd) return;
    const double absence = _habits.absenceHours * SecondsPerHour;
    _game.Relaunch(absence);
    // The diary subtracts the same absence from the clock, so the break does not count as play.
    _diary.NoteAbsence(absence);
    // With the default habits, breaks fall after 3, 4 and 5 hours of play, and so on.
    _sittingEnd += _habits.sittingHours * SecondsPerHour;
    Tell("returns after a break");
}

void Bot::Tell(const std::string& event) const {
    if (_habits.tellsAll) _diary.Note(event);
}

} // namespace Vorsa
