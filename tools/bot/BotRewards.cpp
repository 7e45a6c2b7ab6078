/*
 * Collects what the game gives away and gets the screen clear again. ClearTheScreen is the common
 * way out: the chest and task errands open a menu, take what waits there and then rely on it to
 * return to the location view. The errands test the game's state before they tap, so that a menu
 * is not opened for nothing.
 */
#include "bot/Bot.h"

#include "driver/Driver.h"
#include "driver/Sight.h"
#include "economy/VorsaContext.h"
#include "economy/VorsaDataHelper.h"
#include "economy/prizes/ChestUtils.h"
#include "economy/records/Bonus.h"
#include "economy/records/Task.h"
#include "engine/scene/Find.h"
#include "location/LocationController.h"
#include "location/bonuses/BonusListItemView.h"
#include "location/sky/PoliceDrone.h"
#include "progression/tasks/TaskUtils.h"
#include "story/locks/LockUtils.h"
#include "ui/dialogs/Dialog.h"

#include <algorithm>
#include <fmt/format.h>

namespace Vorsa {
namespace {

constexpr double ClearingLimitSeconds = 120;
constexpr double TasksPeriodSeconds = 120;

} // namespace

void Bot::ClearTheScreen() {
    const double limit = _diary.SecondsPlayed() + ClearingLimitSeconds;
    // A button that leads on is tapped first. A dialog without one is given time, as its button
    // may still appear, and the screen counts as clear when neither is found. The time limit keeps
    // a screen that never clears from holding the bot forever.
    while (_diary.SecondsPlayed() < limit) {
        if (const auto button = Sight::FirstTappable(Sight::WaysOn))
            _finger.Tap(*button->node);
        else if (Find<Dialog>())
            _game.Wait(Finger::ReachSeconds);
        else
            return;
    }
    throw std::runtime_error("the screen cannot be left");
}

void Bot::PunchDrones() {
    for (const PoliceDrone* drone : FindAll<PoliceDrone>()) {
        // A punch may remove the drone, so the node is held through a Ref and tested again before
        // the next tap.
        const Ref<Node> node(&drone->GetNode());
        while (node && _finger.Tap(*node, Finger::RepeatSeconds)) Tell("punches a drone");
    }
}

void Bot::OpenChests() {
    if (!LockUtils::IsAvailable(LockType::EnableButtonChest)) return;
    for (const auto& [type, row] : {std::pair(ChestType::BRONZE, "Bronze/Open"),
                                    {ChestType::GOLD, "Gold/Open"},
                                    {ChestType::PLATINUM, "Platinum/Open"}}) {
        // The tests run from left to right, so the menu is opened only for a chest type that is in
        // stock.
        if (ChestUtils::GetChestsCount(type) <= 0 || !_finger.Tap("BottomBar/Chests") || !_finger.Tap(row)) continue;
        Tell(std::string("taps ") + row);
        ClearTheScreen();
    }
}

void Bot::CollectTasks() {
    if (!LockUtils::IsAvailable(LockType::EnableButtonTask) || _diary.SecondsPlayed() < _nextTasksVisit) return;
    // Set before the tabs are tried, so a visit that finds no prize also puts off the next one by
    // 120 s.
    _nextTasksVisit = _diary.SecondsPlayed() + TasksPeriodSeconds;
    for (const auto& [span, tab] : {std::pair(TaskTimeSpan::DAY, "DailyTab"),
                                    {TaskTimeSpan::WEEK, "WeeklyTab"},
                                    {TaskTimeSpan::ETERNAL, "CareerTab"}}) {
        // Asks the store afresh at each call, because taking a prize changes the answer and
        // thereby ends the loop below.
        const auto prizeWaits = [span = span] {
            return std::ranges::any_of(TaskUtils::GetStoredTasks(span),
                                       [](const auto& task) { return task->Completed && !task->Taken; });
        };
        if (!prizeWaits() || !_finger.Tap("BottomBar/Tasks") || !_finger.Tap(tab)) continue;
        constexpr int MostTries = 16;
        // Swipes count as tries too, so a prize that cannot be reached costs at most 16 rounds.
        for (int tries = 0; tries < MostTries && prizeWaits(); ++tries) {
            if (_finger.Tap("Get"))
                Tell(std::string("takes a prize under ") + tab);
            else if (!_finger.Tap("Collect"))
                _finger.Swipe("Frame/List", {0, -300});
        }
        _finger.Tap("GetChest");
        ClearTheScreen();
    }
}

void Bot::UseBonus() {
    VorsaDataHelper& store = VorsaContext::DataHelper();
    const LocationController& place = *LocationController::Instance();
    // The lift carries by the last bonus alone, so they are best used one at a time.
    if (!LockUtils::IsAvailable(LockType::EnableButtonBonus) || &place.GetLocationData() != &Home() ||
        place.RobberiesCount() == 0 || !store.GetActiveBonuses(*place.GetLocation()).empty() ||
        std::ranges::all_of(store.GetAvailableBonuses(), &Bonus::IsRewarded) || !_finger.Tap("Boosts/Bonuses"))
        return;
    // The list is open by now, since its tap came last in the condition above. The first card that
    // can be used ends the errand; cards without a bonus, already rewarded or without a tappable
    // button are passed over.
    for (BonusListItemView* card : FindAll<BonusListItemView>()) {
        const auto bonus = card->GetBonus();
        const Node* use = card->GetNode().Find("Use");
        if (!bonus || bonus->IsRewarded || !use || !_finger.Tap(*use)) continue;
        Tell(fmt::format("uses a bonus of x{}", bonus->SpeedRatio * static_cast<float>(bonus->CapacityRatio)));
        return;
    }
}

} // namespace Vorsa
