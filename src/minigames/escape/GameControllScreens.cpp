/*
 * Moves the escape game between its menu, shop, help, run, pause and result screens, and pays the
 * prize. Enter records the state and shows its panels; the methods around it add what the change
 * needs, such as a reload, a new time scale or paused sounds. A run ends in two steps: a lead-in
 * state starts a countdown, and when OnFrame has run it down, the result appears. The button
 * handlers for starting, pausing and resuming check the current state first, so a press that comes
 * at the wrong moment does nothing.
 */
#include "core/Context.h"
#include "core/adverts/AdsHelper.h"
#include "core/scenes/SceneLoader.h"
#include "core/services/AnalyticsUtils.h"
#include "economy/balance/GameBalance.h"
#include "economy/wallet/PlayerState.h"
#include "engine/input/Input.h"
#include "engine/scene/PerRun.h"
#include "minigames/attempts/AttemptController.h"
#include "minigames/escape/Destination.h"
#include "minigames/escape/GameControll.h"
#include "minigames/escape/PersController.h"
#include "minigames/escape/ShopScr.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

namespace Vorsa {
namespace {

constexpr int64_t LargestPrize = 10;
constexpr char AdvertPlace[] = "Escape attempt";

} // namespace

void GameControll::Enter(State state) {
    currentState = state;
    _screens->ShowUIObjects(state);
}

void GameControll::AnswerBackKey() {
    if (!PerRun<Input>().WasBackPressed()) return;
    // An open dialog gets the key first, and nothing answers it once the player is leaving.
    if (VorsaDialogsContainer::Current().OnBackKey() || AttemptController::IsLeaving()) return;
    // In a run, a pause, a lead-in or a result the key does nothing here.
    if (currentState == State::menu)
        GoToMap();
    else if (currentState == State::help || currentState == State::shop)
        PressToMainMenu();
}

void GameControll::GoToMap() {
    // The scale may still be 0 from a pause, and it must not carry over into the map.
    Time::SetScale(1);
    Context::SceneLoader().LoadScene("MapScene");
}

void GameControll::PressToMainMenu() {
    Enter(State::menu);
    _screens->CreateHelpItems(_setup->commonHelpItems, _setup->helpTemplate);
    // The reload has to come before parking and building: it replaces the vehicle and destroys the
    // buildings.
    ReloadGame();
    // Every time, the car waits at the bank for its cargo; a car left driving would leave the bank behind, or
    // run into it and lose a run from the menu.
    persScr->Park();
    CreateStartAndFinishPoints();
    Time::SetScale(1);
    gameStarted = false;
}

void GameControll::PressOpenShop() {
    Enter(State::shop);
    shop->CreateShop();
    ReloadGame();
    // The reload has just made a new vehicle, which would otherwise stand in the world behind the
    // shop.
    persScr->Vehicle()->GetNode().SetActive(false);
    gameStarted = false;
}

void GameControll::OpenHelp() { Enter(State::help); }

bool GameControll::MayStart() const {
    // Once a run has begun the state is game, so a second press cannot spend another attempt.
    const bool between = currentState == State::menu || currentState == State::win || currentState == State::loose;
    return between && !AttemptController::IsLeaving();
}

void GameControll::PressStartGame() {
    if (!MayStart()) return;
    if (_attemptController->GetAttemptsLeft() > 0) {
        _attemptController->UseAttempt();
        StartGame();
        return;
    }
    // With no attempts left, a video pays for the run: the start waits in its callback and no
    // attempt is used.
    AttemptController::OfferAdvert([this] {
        AnalyticsUtils::SendAdsShown(AdvertPlace);
        Context::AdsHelper().PlayVideo([this] { StartGame(); });
    });
}

void GameControll::PressRestartGame() {
    if (!MayStart()) return;
    if (_attemptController->GetAttemptsLeft() > 0) {
        _attemptController->UseAttempt();
        RestartGame();
        return;
    }
    AttemptController::OfferAdvert([this] { Context::AdsHelper().PlayVideo([this] { RestartGame(); }); });
}

void GameControll::StartGame() {
    Enter(State::game);
    gameStarted = true;
    // Clears the last run before anything of the new one exists. The vehicle that StartMove sets
    // off and the buildings that follow would not survive a later reload.
    ReloadGame();
    persScr->StartMove();
    CreateStartAndFinishPoints();
    Time::SetScale(1);
}

void GameControll::RestartGame() {
    AnalyticsUtils::SendAdsShown(AdvertPlace);
    StartGame();
}

void GameControll::PressPauseGame() {
    // A pause would stop the time in which the way out to the map runs.
    if (currentState != State::game || AttemptController::IsLeaving()) return;
    Enter(State::pause);
    _screens->CreateHelpItems(_setup->commonHelpItems, _setup->helpTemplate);
    Time::SetScale(0);
    PauseSounds(true);
}

void GameControll::PressResumeGame() {
    // Checking for the pause keeps a stray press from bringing a finished run back to the game
    // state.
    if (currentState != State::pause || AttemptController::IsLeaving()) return;
    Enter(State::game);
    Time::SetScale(1);
    PauseSounds(false);
}

void GameControll::BeginLeadIn(State state, const HelpItem& advice) {
    Enter(state);
    currentResultHelpItems = advice;
    // OnFrame counts this down and then shows the result that belongs to the lead-in state. The
    // advice is kept until then, because the cause of a loss is known just here.
    finishCountdown = _setup->bToEWaitTimer;
    PauseSounds(true);
    persScr->Vehicle()->StartEffects(false);
}

void GameControll::BeforeWinGame() {
    persScr->Finish();
    BeginLeadIn(State::before_win, _setup->winHelpItems[0]);
    destination->Require<Destination>().Welcome();
}

void GameControll::BeforeLooseGame(Loss loss) {
    persScr->Die();
    CreateExplosion(persScr->CurrentPosition(), Escape::Bank::VehicleExplosion);
    // The loss doubles as the index: Caught is 0 and Crashed is 1, the order of looseHelpItems.
    BeginLeadIn(State::before_loose, _setup->looseHelpItems[static_cast<size_t>(loss)]);
}

void GameControll::ShowResult(State state) {
    Enter(state);
    // The single stored item is passed as a span of length one, so rows left from the longer
    // common list are hidden.
    _screens->CreateHelpItems({&currentResultHelpItems, 1}, _setup->helpTemplate);
    persScr->Vehicle()->StopSounds();
    audioScr->PlaySnd(Escape::Bank::Result);
}

int64_t GameControll::Prize() const {
    // Coins add one each up to the cap: a base of 4 with 3 coins pays 7, and with 8 coins 10
    // instead of 12.
    return std::min(static_cast<int64_t>(GameBalance::GetDiamondPriceInEscape()) + AdditionalPrize, LargestPrize);
}

void GameControll::WinGame() {
    ShowResult(State::win);
    _screens->ShowPrize(static_cast<double>(Prize()));
    // Paid once per run, since ShowResult has already left the lead-in state that leads here. The
    // coin count stays until the next reload, so the sum matches the one shown.
    PlayerState::AppendDiamondsCount(Prize(), HardCurrencyChangeValueType::WON_RACING,
                                     HardCurrencyChangeReason::race_prize);
}

} // namespace Vorsa
