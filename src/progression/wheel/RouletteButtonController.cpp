/*
 * Keeps the wheel's button in step with a stored flag and with the boost rate. On start the flag
 * decides whether the button shows; later the arrival message shows it, stores the flag and
 * announces the opening. Rate messages refresh the figure and the bounce, and disabling drops both
 * listeners.
 */
#include "progression/wheel/RouletteButtonController.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/text/LargeNumber.h"
#include "economy/bonuses/GlobalCapacityBoostController.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "ui/dialogs/VorsaDialogsContainer.h"
#include "ui/motion/YoYoEffect.h"

namespace Vorsa {

bool RouletteButtonController::RouletteOpened() { return Context::DataHelper().GetLong(ROULETTE_IS_OPENED) == 1; }

void RouletteButtonController::OnEnabled() {
    Messenger::AddListener(MessageKeys::RouletteAppeared, this, &RouletteButtonController::OnRouletteAppeared);
    Messenger::AddListener(MessageKeys::CapacityBoostRateChanged, this, &RouletteButtonController::UpdateButtonStatus);
}

void RouletteButtonController::OnDisabled() { Messenger::RemoveListeners(this); }

void RouletteButtonController::OnStart() {
    ShowButton(RouletteOpened());
    rouletteButton->Clicked.Add(this, [] { VorsaDialogsContainer::Current().ShowRouletteDialog(); });
    UpdateButtonStatus();
}

// Hiding works through alpha and a disabled button, because switching the component's own node off
// would end its listening.
void RouletteButtonController::ShowButton(bool shown) {
    rouletteButton->SetEnabled(shown);
    _look->alpha = shown ? 1 : 0;
    _boostValuePanel->SetActive(shown);
}

void RouletteButtonController::UpdateButtonStatus() {
    const double rate = GlobalCapacityBoostController::currentBoostRate();
    // Bounces only without a boost: a rate of 1 keeps the effect on, a rate of 2 stops it.
    yoYoEffect->SetEnabled(rate <= 1);
    _boostValueText->SetText(LargeNumber::ToString(rate) + "x");
}

void RouletteButtonController::OnRouletteAppeared() {
    ShowButton(true);
    // Stored before the broadcast, so that a listener that asks RouletteOpened() already gets
    // true.
    Context::DataHelper().SetLong(ROULETTE_IS_OPENED, 1);
    Messenger::Broadcast(MessageKeys::RouletteOpened);
}

} // namespace Vorsa
