#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace Vorsa {

class Button;
class ScrollView;
namespace Escape {
class Audio;
}

/// The row of vehicle cards, beside the scroll view that moves it. After a drag it settles on the next card in the
/// direction of the last movement.
class ShopScr : public Component, public DragListener {
public:
    /// Brings the cards up to date, laying them out the first time.
    void CreateShop();

private:
    void OnFrame() override { UpdateShop(); }
    void OnDragBegin(const Pointer& /*pointer*/) override { _dragging = true; }
    void OnDragEnd(const Pointer& /*pointer*/) override { MoveToClosestItem(); }
    void OnWheel(float notches) override { notches < 0 ? MoveRight() : MoveLeft(); }
    void OnDisabled() override { _dragging = false; }

    void LayOutCards();
    void FillCards();
    void Choose(size_t vehicle);
    void ScrollChangeValue();
    void MoveToClosestItem();
    void MoveLeft() { AimAt(targetShopItem - 1); }
    void MoveRight() { AimAt(targetShopItem + 1); }
    void AimAt(int card);
    void UpdateShop();
    int LastCard() const { return static_cast<int>(itemCont->ChildCount()) - 1; }

    /// Holds a card for each vehicle, in their order.
    Ref<Node> itemCont;
    Ref<Button> lArrow;
    Ref<Button> rArrow;
    Ref<Escape::Audio> _audio;

    Ref<ScrollView> shopScrollRect;
    /// From one card to the next.
    float _pitch = 0;
    int targetShopItem = 0;
    float scrollLastPosition = 0;
    float scrollMoveDir = 0;
    bool _dragging = false;

    BOOST_DESCRIBE_CLASS(ShopScr, (Component), (), (), (itemCont, lArrow, rArrow, _audio))
};

} // namespace Vorsa
