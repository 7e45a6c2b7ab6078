/*
 * Listens to its delivering controller from creation on, and answers each delivery by writing the
 * sum and then playing the effects.
 */
#include "location/scenery/DeliveryEffect.h"

#include "core/text/LargeNumber.h"
#include "engine/figure/Animator.h"
#include "engine/render/Label.h"
#include "engine/render/Particles.h"
#include "location/workplaces/DeliveringController.h"

namespace Vorsa {

void DeliveryEffect::OnCreated() { _delivering->Delivered.Add(this, &DeliveryEffect::OnDelivered); }

void DeliveryEffect::OnDelivered(double money) {
    // A delivery that brought nothing is not celebrated.
    if (money <= 0) return;
    _sumText->SetText("+" + LargeNumber::ToString(money));
    GetNode().Require<Animator>().Play();
    _coins->Play();
    if (_door) _door->Play();
}

} // namespace Vorsa
