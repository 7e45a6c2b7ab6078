/*
 * Starts strips on scene entry and on robbery purchases, and decides what follows them. Requests
 * go through PresentComics, which keeps a single strip in _currentComics and records its start.
 * The strip's continue handler leads back to OnComicsContinue, which hides it and then either
 * presents its sequel or marks it shown and runs its follow-up. HAPPY_END goes through a dialog
 * instead. Rewards still owed are settled from the saved flags in the next OnStart.
 */
#include "story/comics/ComicsesController.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "core/messages/Bundle.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/SceneService.h"
#include "core/services/AnalyticsUtils.h"
#include "core/util/EnumName.h"
#include "economy/records/Workplace.h"
#include "engine/scene/Find.h"
#include "engine/ui/Button.h"
#include "location/map/LocationButton.h"
#include "story/StoryPrizes.h"
#include "story/comics/ComicsController.h"
#include "story/comics/ComicsUtils.h"
#include "story/locks/LockUtils.h"
#include "story/pointers/TutorialArrow.h"
#include "story/tutorial/TutorialMessageKeys.h"
#include "story/tutorial/TutorialModule.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

#include <algorithm>

namespace Vorsa {

namespace {

using enum ComicsType;

constexpr float DecisionDelaySeconds = 12;

constexpr char LOCATION_BUTTON_PRESSED_PREFIX[] = "location_button_pressed_prefix_";
// Set when MEET_GOVERNOR_MAP_ACCESS ends and replaced by MapHandDone on the press, so each OnStart
// in between tries to point at the button again.
constexpr int64_t MapHandPending = 1;
constexpr int64_t MapHandDone = -1;

/// A strip that runs straight into the next. It counts as seen only with the last of its chain.
struct Sequel {
    ComicsType after;
    ComicsType next;
    const char* event;
};

constexpr Sequel Sequels[] = {
    {PRE_START_1, PRE_START_2, "02_COMICS_2"},
    {PRE_START_2, START, "03_COMICS_3"},
    {START, MEET_BOSS, "04_SELECT_DIALOG"},
    {VILLAGE_GET_1, VILLAGE_GET_2, nullptr},
};

LocationType Place() { return Context::SceneService().CurrentScene(); }

// Strips with a sequel do not get here on their own, so the last of a chain marks the earlier
// ones. Leaving during START, for example, keeps MEET_BOSS unseen, and the City begins again at
// PRE_START_1.
void MarkShown(ComicsType type) {
    if (type == MEET_BOSS)
        for (ComicsType earlier : {PRE_START_1, PRE_START_2, START, HAPPY_END})
            ComicsUtils::SetComicsShown(earlier, true);
    if (type == VILLAGE_GET_2) ComicsUtils::SetComicsShown(VILLAGE_GET_1, true);
    ComicsUtils::SetComicsShown(type, true);
}

// Without a tagged button or a hand beneath it nothing happens, and the pending mark stays for a
// later start.
void PointAtMapButton() {
    Node* button = FindWithTag("LocationButton");
    auto* hand = button ? button->GetInChildren<TutorialArrow>() : nullptr;
    if (!hand) return;
    hand->SetupClickHand();
    button->Require<Button>().Clicked.Add(hand, [hand] {
        Context::DataHelper().SetLong(LOCATION_BUTTON_PRESSED_PREFIX, MapHandDone);
        hand->DisableClickHand();
    });
}

// Until this callback runs the reward counts as owed, and the next OnStart grants it without an
// offer.
std::function<void()> RecordReward(ComicsType type) {
    return [type] { ComicsUtils::SetComicsRewardReceived(type, true); };
}

void FollowUp(ComicsType type) {
    switch (type) {
    case MEET_GOVERNOR_MAP_ACCESS:
        Context::DataHelper().SetLong(LOCATION_BUTTON_PRESSED_PREFIX, MapHandPending);
        PointAtMapButton();
        break;
    case BANK_ROBBERY: Context::SceneLoader().LoadSceneAsync("BankScene"); break;
    case SCIENTIST_SPEED_UP_ACCESS: StoryPrizes::OfferBonuses(RecordReward(type)); break;
    case CHESTS: StoryPrizes::OfferChests("Comics11_chests_prize", RecordReward(type)); break;
    case WANTED_PERSONS_ACCESS:
        if (auto* marker = LocationButton::ForScene("WantedScene")) marker->Press();
        break;
    default: break;
    }
}

// Goes by the start flag, not the shown flag: a strip left halfway through still owes its prize.
bool IsRewardOwed(ComicsType type) {
    return ComicsUtils::IsComicsStartShow(type) && !ComicsUtils::IsRewardReceived(type);
}

} // namespace

void ComicsesController::OnEnabled() {
    Messenger::AddListener(MessageKeys::RobberyPurchased, this, &ComicsesController::OnRobberyPurchased);
}

void ComicsesController::OnDisabled() { Messenger::RemoveListeners(this); }

void ComicsesController::OnStart() {
    Context::TutorialModule().InjectComicsesController(this);
    if (Context::DataHelper().GetLong(LOCATION_BUTTON_PRESSED_PREFIX) == MapHandPending) PointAtMapButton();

    if (Place() == LocationType::City && !ComicsUtils::IsComicsShown(MEET_BOSS)) PresentComics(PRE_START_1);
    if (Place() == LocationType::Village) ShowIfUnseen(VILLAGE_GET_1);
    if (Place() == LocationType::Bank) ShowIfUnseen(BANK_ROBBERY);
    if (Place() == LocationType::Map && LockUtils::IsAvailable(LockType::WantedPersons))
        ShowIfUnseen(WANTED_PERSONS_ACCESS);
    CheckComicsRewards();
}

void ComicsesController::OnRobberyPurchased(const Bundle& message) {
    const int64_t number = message.Get<std::shared_ptr<Workplace>>(MessageKeys::RobberyPurchasedValue)->Number;
    if (Place() == LocationType::City && number == 4) ShowIfUnseen(MEET_GOVERNOR_MAP_ACCESS);
    if (Place() == LocationType::Village && number == 2) ShowIfUnseen(VILLAGE_10TH_STREET_TASK);
    if (Place() == LocationType::Village && number == 10) StoryPrizes::OfferTenthStreetPrize();
}

void ComicsesController::ShowStartComics() {
    PresentComics(MEET_BOSS);
    AnalyticsUtils::SendEventOccurred("01_COMICS_1");
}

void ComicsesController::ShowIfUnseen(ComicsType type) {
    if (!ComicsUtils::IsComicsShown(type)) PresentComics(type);
}

void ComicsesController::PresentComics(ComicsType type) {
    if (_currentComics) return;
    const auto strip = _comicses.find(type);
    // Both checks come before the first change, so a missing strip or canvas leaves nothing on
    // screen and no start flag.
    if (strip == _comicses.end()) throw std::invalid_argument("There is no strip " + EnumName(type));
    Node* canvas = FindWithTag("MainCanvas");
    if (!canvas) throw std::logic_error("A strip needs a node tagged MainCanvas");

    _currentComics = &strip->second.Instantiate<ComicsController>(canvas);
    _currentComics->SetContinueHandler(std::bind_front(&ComicsesController::OnComicsContinue, this));
    // Saved at once rather than at the end, because CheckComicsRewards relies on it for strips
    // that are left early.
    ComicsUtils::SetComicsStartShow(type, true);
    Messenger::Broadcast(MessageKeys::ComicsShown, Bundle().Set(MessageKeys::ComicsTypeValue, type));

    // A player who leaves HAPPY_END alone for 12 seconds gets a dialog that leads to MEET_BOSS,
    // while continuing by hand leads to PRE_START_1.
    if (type == HAPPY_END)
        Invoke(DecisionDelaySeconds, [this, shown = _currentComics] {
            // Tests the strip captured when the timer began, so another strip that has come up
            // since does not set off the dialog. A dialog that is already open prevents a second
            // one.
            if (shown && !VorsaDialogsContainer::Current().HasActiveDialog()) ShowDecisionDialog(MEET_BOSS);
        });
}

void ComicsesController::OnComicsContinue(ComicsType type) {
    Messenger::Broadcast(TutorialMessageKeys::TutorialComicsShownKey,
                         Bundle().Set(TutorialBundleKeys::ComicsType, type));
    // HAPPY_END stays on screen behind the dialog and is hidden only when goOn runs. It is marked
    // shown later, together with MEET_BOSS.
    if (type == HAPPY_END) return ShowDecisionDialog(PRE_START_1);

    // Must come before the sequel, since PresentComics drops a request while a strip is up.
    HideCurrentComics();
    if (const auto sequel = std::ranges::find(Sequels, type, &Sequel::after); sequel != std::end(Sequels)) {
        if (sequel->event) AnalyticsUtils::SendEventOccurred(sequel->event);
        return PresentComics(sequel->next);
    }
    MarkShown(type);
    FollowUp(type);
}

void ComicsesController::HideCurrentComics() {
    // Empties the field before hiding, so IsShowing is already false during Hide, and a second
    // call does nothing.
    if (const auto strip = std::exchange(_currentComics, nullptr)) strip->Hide();
}

void ComicsesController::ShowDecisionDialog(ComicsType next) {
    const auto goOn = [this, next] {
        HideCurrentComics();
        PresentComics(next);
    };
    VorsaDialogsContainer::Current()
        .ShowOneButtonDialog("Comics2_decision_dialog_title", "Comics2_decision_dialog_message", goOn)
        .SetOnTopCanvas();
}

void ComicsesController::CheckComicsRewards() const {
    // The flag is set after the grant, so later starts do not pay again.
    if (IsRewardOwed(SCIENTIST_SPEED_UP_ACCESS)) {
        StoryPrizes::GrantBonuses(*_bonusesSetup);
        ComicsUtils::SetComicsRewardReceived(SCIENTIST_SPEED_UP_ACCESS, true);
    }
    if (IsRewardOwed(CHESTS)) {
        StoryPrizes::GrantChests();
        ComicsUtils::SetComicsRewardReceived(CHESTS, true);
    }
}

} // namespace Vorsa
