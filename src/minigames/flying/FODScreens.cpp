/*
 * Links the flying game's screens to its controller: taps go to the controller's methods, while
 * distance, prizes and texts come in through setters. Showing one screen hides the other four. The
 * win screen also starts a timer that broadcasts the wallet's total to the rest of the interface.
 */
#include "minigames/flying/FODScreens.h"

#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/text/LargeNumber.h"
#include "economy/wallet/PlayerState.h"
#include "engine/ui/Button.h"
#include "minigames/flying/FODGameController.h"
#include "ui/counters/CounterText.h"
#include "ui/localization/LocalizedText.h"

namespace Vorsa {

void FODScreen::Bind(Button& button, void (FODGameController::*action)()) {
    // The reference is followed here, during OnCreated, so it has to be filled in before the
    // screen is created.
    button.Clicked.Add(&*_gameController, action);
}

void FODStartScreen::OnCreated() { Bind(*_startButton, &FODGameController::OnStartGameClicked); }
void FODGameScreen::OnCreated() { Bind(*_pauseButton, &FODGameController::PauseGame); }
void FODPauseScreen::OnCreated() { Bind(*_resumeButton, &FODGameController::ResumeGame); }

void FODGameScreen::SetDistance(float distance) { _distanceText->SetText("FODGameScreen_distance", {distance}); }

void FODGameScreen::SetBagPrize(double prize) {
    _bagPrizeText->SetText("FODGameScreen_current_prize", {LargeNumber::ToString(prize)});
}

void FODLooseScreen::SetLooseText(const std::string& key) { _looseText->SetText(key); }

void FODWinScreen::SetMoney(double money) {
    // Kept for the delayed broadcast, so the sum has to be set before the timer started by Show
    // runs out.
    _money = money;
    _moneyText->SetCustomFormatter(LargeNumber::ToStringWithDollarChar);
    _moneyText->SetTargetValue(money, false);
}

void FODWinScreen::Show() {
    FODScreen::Show();
    // A timer, since a routine would end with the screen if the player restarted at once.
    Invoke(0.5f, [this] { UpdateMoneyDelayed(); });
}

void FODWinScreen::UpdateMoneyDelayed() const {
    // The wallet is read when the timer fires, not when the screen opens, so the message carries
    // the total of that moment.
    Messenger::Broadcast(MessageKeys::MoneyUpdated,
                         Bundle()
                             .Set(MessageKeys::MoneyUpdatedValue, PlayerState::GetMoneyCount())
                             .Set(MessageKeys::MoneyChangeValue, _money)
                             .Set(MessageKeys::ValueUpdateDelay, 0.0f)
                             .Set(MessageKeys::DisplayOnlyValue, true));
}

void FODScreensController::ShowOnly(const FODScreen& wanted) {
    // The match is by address. Show is called even on a screen that is already visible, so asking
    // for the win screen twice starts its timer twice.
    for (const auto& screen : {_startScreen, _gameScreen, _pauseScreen, _looseScreen, _winScreen})
        screen == &wanted ? screen->Show() : screen->Hide();
}

} // namespace Vorsa
