#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

class Animator;
class DeliveringController;
class Label;
class Particles;

/// Celebrates each delivery: its node's animator lifts the sum, coins leap, and a door may swing.
class DeliveryEffect : public Component {
    void OnCreated() override;
    void OnDelivered(double money);

    Ref<DeliveringController> _delivering;
    Ref<Label> _sumText;
    Ref<Particles> _coins;
    /// Optional.
    Ref<Animator> _door;

    BOOST_DESCRIBE_CLASS(DeliveryEffect, (Component), (), (), (_delivering, _sumText, _coins, _door))
};

} // namespace Vorsa
