#pragma once

#include "story/pointers/CustomPointer.h"

namespace Vorsa {

class Image;

/// A hand that shows, over and over, how the padlock of the buy board is dragged to the money side.
class BuyWorkplacePointer : public CustomPointer {
    void AnimatePointer() override { TranslateHand(); }
    void RemovePointer() override;
    void TranslateHand();
    void ReturnHand();
    /// One half of the cycle; the next begins once the padlock has arrived and settled.
    void Stroke(bool pressed, float x, float lockSeconds, void (BuyWorkplacePointer::*next)());

    Ref<Node> _pressedHand;
    Ref<Node> _unpressedHand;
    Ref<Image> _lock;
    Ref<Node> _handParent;
    /// Where the drag ends.
    float _targetX = -3;
    /// Multiplies every duration.
    float _animationSpeedScale = 1;
    BOOST_DESCRIBE_CLASS(BuyWorkplacePointer, (Component), (), (),
                         (_pressedHand, _unpressedHand, _lock, _handParent, _targetX, _animationSpeedScale))
};

} // namespace Vorsa
