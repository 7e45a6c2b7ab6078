/*
 * Sells the next floor of a location for money or diamonds. A click on the board goes through
 * OfferNextFloor, which chooses a skin, to one of the two buying methods; these check room and
 * balance, take the payment and leave the rest to OpenFloor. The number and the price of the next
 * floor both come from the current floor count, so they change as soon as SpawnRobbery has added a
 * floor. Values that belong to the purchase are therefore read before that point.
 */
#include "core/audio/SoundPlayer.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/services/AnalyticsUtils.h"
#include "core/startup/GameController.h"
#include "economy/VorsaContext.h"
#include "economy/VorsaDataHelper.h"
#include "economy/balance/GameBalance.h"
#include "economy/balance/LocationUtils.h"
#include "economy/setup/LocationData.h"
#include "economy/setup/SettingsHolder.h"
#include "economy/setup/WorkplacesViewSetup.h"
#include "economy/wallet/PlayerState.h"
#include "engine/math/Saturate.h"
#include "engine/scene/Find.h"
#include "engine/scene/Random.h"
#include "location/LocationController.h"
#include "location/UpgradeDiscountSettings.h"
#include "location/buying/BuyWorkplaceView.h"
#include "story/tutorial/TutorialMessageKeys.h"

namespace Vorsa {

bool LocationController::IsFull() const { return RobberiesCount() >= _locationData->MaxRobberyCount; }

// With two floors and a discount of 0.2 this is 0.8 times the price of floor 3.
double LocationController::NextFloorPrice() const {
    return _upgradeDiscountMult * GameBalance::GetWorkplacePrice(_locationData->RobberySetup, RobberiesCount() + 1);
}

int64_t LocationController::NextFloorDiamondsPrice() const {
    const int64_t price = GameBalance::GetWorkplacePriceDiamonds(_locationData->RobberySetup, RobberiesCount() + 1);
    // The discount needs floating point, and the saturating cast keeps a product that is too large
    // within int64_t.
    return SaturateCast<int64_t>(_upgradeDiscountMult * static_cast<double>(price));
}

void LocationController::UpdateBuyRobberyView() const {
    Node& board = _buyWorkplaceView->GetNode();
    board.SetActive(!IsFull());
    // A full location has no next floor, so no place or price is worked out for one.
    if (IsFull()) return;
    board.SetPosition(PlaceBelowFloors(_deliveryShift) + _buyBoardOffset);
    _buyWorkplaceView->SetPrices(NextFloorPrice(), NextFloorDiamondsPrice());
}

void LocationController::SetUpgradeDiscountState(bool state) {
    // Set from scratch rather than multiplied, so repeated calls do not stack: a value of 0.2
    // gives 0.8 each time, and switching it off gives 1.
    _upgradeDiscountMult = state ? 1 - VorsaContext::SettingsHolder().UpgradeDiscountSettings->Value : 1;
    Messenger::Broadcast(MessageKeys::UpgradeDiscountChanged,
                         Bundle().Set(MessageKeys::UpgradeDiscountValue, _upgradeDiscountMult));
    UpdateBuyRobberyView();
}

int LocationController::ChooseSkin() const {
    const int skinsCount = _workplacesViewSetup->RobberySkinsCount;
    // The first floors take the skins in order. With a count of 5, floors 1 to 4 get skins 1 to 4,
    // and the draw begins with floor 5.
    if (RobberiesCount() + 1 < skinsCount) return static_cast<int>(RobberiesCount() + 1);
    // With so few skins the draw below might find none that differs from the floor above, and its
    // loop would not end.
    if (skinsCount <= 2) return 1;

    // The floor count is also the number of the lowest floor, the direct neighbour of the new one.
    // Without a record for it the first draw is taken.
    const auto above = VorsaContext::DataHelper().GetRobberyWorkplace(_locationType, RobberiesCount());
    int skin = 0;
    do skin = Random::Range(1, skinsCount);
    while (above && skin == above->SkinNumber);
    return skin;
}

void LocationController::ShowBuyRobberyForMoneyDialog() { OfferNextFloor(&LocationController::BuyNewFloorForMoney); }

void LocationController::ShowBuyRobberyForDiamondsDialog() {
    OfferNextFloor(&LocationController::BuyNewFloorForDiamonds);
}

void LocationController::OfferNextFloor(void (LocationController::*buy)(int)) {
    // Read before the purchase, which raises the count: with two floors the message carries 3.
    const auto number = static_cast<int>(RobberiesCount() + 1);
    (this->*buy)(ChooseSkin());
    Messenger::Broadcast(TutorialMessageKeys::TutorialStagePurchased,
                         Bundle().Set(TutorialBundleKeys::StageNumber, number));
}

void LocationController::BuyNewFloorForMoney(int skinNumber) {
    // Read once and kept, because after OpenFloor has spawned the floor the same call would give
    // the price of the following one.
    const double price = NextFloorPrice();
    // A balance equal to the price is enough: 100 buys a floor for 100 and leaves 0.
    if (IsFull() || PlayerState::GetMoneyCount() < price) return;
    PlayerState::AppendMoneyCount(-price);
    OpenFloor(skinNumber, price, false);
}

void LocationController::BuyNewFloorForDiamonds(int skinNumber) {
    const int64_t price = NextFloorDiamondsPrice();
    if (IsFull() || PlayerState::GetDiamondsCount() < price) return;
    PlayerState::AppendDiamondsCount(-price, HardCurrencyChangeValueType::BUY, HardCurrencyChangeReason::buy_new_floor);
    OpenFloor(skinNumber, static_cast<double>(price), true);
}

// Expects that the caller has checked for room and taken the payment; it does neither.
void LocationController::OpenFloor(int skinNumber, double price, bool forDiamonds) {
    for (const char* sound : {"new_floor", "buy"})
        Context::SoundPlayer().PlaySound(sound, MasterMixerGroup::SFXCONST, 0.4f);
    VorsaDataHelper& store = VorsaContext::DataHelper();
    store.AppendLong(LocationUtils::FloorsBoughtKey(_locationType), 1);

    // The new floor's number must be taken before SpawnRobbery extends the list.
    const auto robbery =
        GameBalance::BuyRobbery(*_locationData, RobberiesCount() + 1, *_workplacesViewSetup, skinNumber);
    GameBalance::InitializeWorkplace(_locationData->RobberySetup, *robbery);
    SpawnRobbery(robbery, store.GetManager(*robbery));
    // Moves the board below the new floor and shows the next price, or hides the board if this was
    // the last floor.
    UpdateBuyRobberyView();

    using AnalyticsUtils::CurrencyType;
    AnalyticsUtils::SendWorkplacePurchased(_locationType, *robbery, price,
                                           forDiamonds ? CurrencyType::Diamonds : CurrencyType::Money);
    // Sent after the spawn, so listeners already find the new floor in the controller's list.
    Messenger::Broadcast(MessageKeys::RobberyPurchased, Bundle().Set(MessageKeys::RobberyPurchasedValue, robbery));
    // The count includes the new floor, so the prizes are checked at the purchase that brings the
    // City to two floors, which is when CheckFloorsToShowPrize becomes true.
    if (_locationType != LocationType::City || RobberiesCount() != 2) return;
    if (auto* game = Find<GameController>()) game->CheckPrizes();
}

} // namespace Vorsa
