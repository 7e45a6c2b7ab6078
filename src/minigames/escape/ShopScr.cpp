/*
 * Lays out the vehicle cards once, then refills them whenever the shop opens or a vehicle is
 * chosen. Arrows, wheel and the end of a drag only set a target card; the frame update glides the
 * row there.
 */
#include "minigames/escape/ShopScr.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "minigames/escape/Audio.h"
#include "minigames/escape/GD.h"
#include "minigames/escape/ItemScr.h"
#include "minigames/escape/SaveGameScr.h"

#include <algorithm>

namespace Vorsa {
namespace {

/// As shares of the screen's width, and of the whole row a second.
constexpr float CardGap = 0.0625f;
constexpr float ScrollSpeed = 1;

} // namespace

void ShopScr::CreateShop() {
    // The empty reference doubles as the sign that nothing is laid out yet, so the handlers are
    // added only once.
    if (!shopScrollRect) LayOutCards();
    FillCards();
}

void ShopScr::LayOutCards() {
    shopScrollRect = &GetNode().Require<ScrollView>();
    shopScrollRect->Scrolled.Add(this, &ShopScr::ScrollChangeValue);
    lArrow->Clicked.Add(this, &ShopScr::MoveLeft);
    rArrow->Clicked.Add(this, &ShopScr::MoveRight);

    const float width = GetNode().Size().x;
    _pitch = itemCont->Child(0).Size().x + width * CardGap;
    // Half a screen of room at each end lets the outer cards reach the middle. With a width of 800
    // and cards of 300 the pitch is 350; card 2 lies at 1100 and is centred at offset 700.
    itemCont->SetSize({width + _pitch * static_cast<float>(LastCard()), itemCont->Size().y});
    for (float x = width / 2; const auto& card : itemCont->Children()) {
        card->SetAt({std::exchange(x, x + _pitch), card->At().y});
        card->Require<ItemScr>().Chosen.Add(this, &ShopScr::Choose);
    }
    targetShopItem = static_cast<int>(GD::Current().curPers);
    shopScrollRect->ScrollTo(_pitch * static_cast<float>(targetShopItem));
    ScrollChangeValue();
}

void ShopScr::FillCards() {
    for (size_t i = 0; i < itemCont->ChildCount(); ++i) itemCont->Child(i).Require<ItemScr>().ChangeData(i);
}

void ShopScr::Choose(size_t vehicle) {
    GD::Current().curPers = vehicle;
    SaveGameScr::SaveGame();
    _audio->PlaySnd(Escape::Bank::VehicleChosen);
    FillCards();
}

void ShopScr::ScrollChangeValue() {
    const float position = shopScrollRect->Offset();
    scrollMoveDir = glm::sign(position - std::exchange(scrollLastPosition, position));
    for (const auto& card : itemCont->Children()) {
        // A card shrinks from full size in the middle to 0.8 at one screen width away; at half a
        // width it is 0.9.
        const float offCenter = std::abs(card->Position().x - GetNode().Position().x) / GetNode().Size().x;
        card->SetScale(1 - 0.2f * std::min(offCenter, 1.0f));
    }
}

void ShopScr::MoveToClosestItem() {
    _dragging = false;
    const float card = shopScrollRect->Offset() / _pitch;
    // At offset 800 and pitch 350 the row stands at 2.29: moving forward it settles on card 3,
    // moving back on card 2. Without movement the old target stays.
    AimAt(scrollMoveDir == 0 ? targetShopItem
                             : static_cast<int>(scrollMoveDir > 0 ? std::ceil(card) : std::floor(card)));
}

void ShopScr::AimAt(int card) {
    targetShopItem = std::clamp(card, 0, LastCard());
    _audio->PlaySnd(Escape::Bank::ShopMoved);
}

void ShopScr::UpdateShop() {
    // Frames may come before the first `CreateShop`.
    if (!shopScrollRect) return;
    lArrow->GetNode().SetActive(targetShopItem > 0);
    rArrow->GetNode().SetActive(targetShopItem < LastCard());
    // The row must not pull against the finger.
    if (_dragging) return;
    const float position = shopScrollRect->Offset();
    const float step = ScrollSpeed * shopScrollRect->MaxOffset() * Time::Delta();
    // The clamp lands exactly on the target instead of swinging around it.
    shopScrollRect->ScrollTo(std::clamp(_pitch * static_cast<float>(targetShopItem), position - step, position + step));
}

} // namespace Vorsa
