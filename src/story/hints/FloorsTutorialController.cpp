/*
 * Keeps a saved hint of the next floor to buy or upgrade, reports floor milestones to analytics
 * and points a hand at the statistics button. Purchase messages drive the first two: each handler
 * looks up the floor's row in one table by its number, then works the hint out afresh from the
 * floors of the current scene. The statistics hand is separate, called from outside and governed
 * by its own saved state.
 */
#include "story/hints/FloorsTutorialController.h"

#include "core/Context.h"
#include "core/messages/Bundle.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/scenes/SceneService.h"
#include "core/services/AnalyticsUtils.h"
#include "economy/VorsaContext.h"
#include "economy/VorsaDataHelper.h"
#include "engine/scene/Find.h"
#include "engine/ui/Button.h"
#include "story/hints/TutorialType.h"
#include "story/pointers/TutorialArrow.h"
#include "story/tutorial/TutorialModule.h"

namespace Vorsa {

namespace {

constexpr char StatsHelpKey[] = "stats_help_shown";
constexpr int64_t StatsHelpOver = 1;
// Saved once the pointing has begun. It does not stop later calls from pointing again; the value 1
// does.
constexpr int64_t StatsHelpPointing = 2;
constexpr int64_t GoalLevel = 10;

struct FloorGoals {
    TutorialType buy;
    TutorialType upgrade;
    const char* boughtEvent;
    const char* upgradedEvent;
};

using enum TutorialType;

// Row order is the floor number: floor 1 is at index 0. The first floor has no purchase goal and
// no events, so its pointers are null and Report skips them.
constexpr FloorGoals GoalsByFloor[] = {
    {NONE, UPGRADE_FIRST_ROBBERY_10_LVL, nullptr, nullptr},
    {BYU_SECOND_ROBBERY, UPGRADE_SECOND_ROBBERY, "20_BUY_SECOND_ROBBERY", "21_SECOND_ROBBERY_10_LVL"},
    {BYU_THIRD_ROBBERY, UPGRADE_THIRD_ROBBERY, "22_BUY_THIRD_ROBBERY", "23_THIRD_ROBBERY_10_LVL"},
    {BYU_FOUR_ROBBERY, UPGRADE_FOUR_ROBBERY, "24_BUY_FOUR_ROBBERY", "25_FOUR_ROBBERY_10_LVL"},
    {BYU_FIVE_ROBBERY, UPGRADE_FIVE_ROBBERY, "26_BUY_FIVE_ROBBERY", "27_FIVE_ROBBERY_10_LVL"},
    {BYU_SIX_ROBBERY, UPGRADE_SIX_ROBBERY, "28_BUY_SIX_ROBBERY", "29_SIX_ROBBERY_10_LVL"},
    {BYU_SEVEN_ROBBERY, UPGRADE_SEVEN_ROBBERY, "30_BUY_SEVEN_ROBBERY", "31_SEVEN_ROBBERY_10_LVL"},
};

// Takes a floor number counted from 1. Numbers outside the table, such as 0 or 8, give a zeroed
// row with null events, so callers need no range check of their own.
FloorGoals GoalsOf(int64_t number) {
    return number >= 1 && number <= std::ssize(GoalsByFloor) ? GoalsByFloor[number - 1] : FloorGoals{};
}

auto Floors() { return VorsaContext::DataHelper().GetRobberyWorkplaces(Context::SceneService().CurrentScene()); }

// The lowest-numbered floor below level 10 comes first; when there is none, the hint is to buy the
// next floor. With floors 1 to 3 at levels 12, 4 and 7, floor 2 is chosen and the hint is
// UPGRADE_SECOND_ROBBERY. With all three at 10 or more, row 4 gives BYU_FOUR_ROBBERY. This counts
// on floors being numbered from 1 without gaps.
void UpdateNextFloorHint() {
    if (!Context::TutorialModule().IsComplete()) return;
    const auto floors = Floors();
    std::optional<int64_t> firstWeak;
    // Compares numbers rather than taking the first match, so the result does not depend on the
    // order of the list.
    for (const auto& floor : floors)
        if (floor->Level < GoalLevel && (!firstWeak || floor->Number < *firstWeak)) firstWeak = floor->Number;
    const TutorialType hint = firstWeak ? GoalsOf(*firstWeak).upgrade : GoalsOf(std::ssize(floors) + 1).buy;
    Context::DataHelper().SetLong("Current_Tutorial_Type", static_cast<int64_t>(hint));
}

void Report(const char* event) {
    if (event) AnalyticsUtils::SendEventOccurred(event);
}

} // namespace

void FloorsTutorialController::OnStart() {
    if (Floors().size() < std::size(GoalsByFloor)) {
        Messenger::AddListener(MessageKeys::RobberyPurchased, this, &FloorsTutorialController::OnRobberyPurchased);
        Messenger::AddListener(MessageKeys::UpgradePurchased, this, &FloorsTutorialController::OnUpgradePurchased);
    }
    UpdateNextFloorHint();
}

void FloorsTutorialController::OnRobberyPurchased(const Bundle& message) {
    if (const auto floor = message.Get<std::shared_ptr<Robbery>>(MessageKeys::RobberyPurchasedValue))
        Report(GoalsOf(floor->Number).boughtEvent);
    // Runs even when the message carries no floor, since the hint is read from the saved floors
    // and not from the message.
    UpdateNextFloorHint();
}

void FloorsTutorialController::OnUpgradePurchased(const Bundle& message) {
    const auto workplace = message.Get<std::shared_ptr<Workplace>>(MessageKeys::WorkplaceValue);
    if (workplace && workplace->Level >= GoalLevel) Report(GoalsOf(workplace->Number).upgradedEvent);
    UpdateNextFloorHint();
}

void FloorsTutorialController::ShowStatsTutorial() {
    if (!Context::TutorialModule().IsComplete() || Context::DataHelper().GetLong(StatsHelpKey) == StatsHelpOver) return;
    Node* button = FindWithTag("statsButton");
    if (!button) return;
    Context::DataHelper().SetLong(StatsHelpKey, StatsHelpPointing);
    auto* hand = button->GetInChildren<TutorialArrow>();
    // A hand that is already clicking has its listener on the button, so returning here keeps
    // repeated calls from adding another.
    if (!hand || hand->IsClicking()) return;
    hand->SetupClickHand();
    button->Require<Button>().Clicked.Add(hand, &TutorialArrow::DisableClickHand);
}

} // namespace Vorsa
