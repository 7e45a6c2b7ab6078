/*
 * Redraws the sealed floors from the number of robberies, once at the start and again at each
 * purchase message while enabled.
 */
#include "location/scenery/BankBlockedFloorsController.h"

#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "engine/render/Image.h"
#include "location/LocationController.h"

namespace Vorsa {

void BankBlockedFloorsController::OnLoaded() {
    // UpdateFloors() takes a remainder by this size, so an empty list would divide by zero.
    if (_sprites.empty()) throw std::invalid_argument("the sealed floors need a picture");
}

void BankBlockedFloorsController::OnEnabled() {
    Messenger::AddListener(MessageKeys::RobberyPurchased, this, &BankBlockedFloorsController::UpdateFloors);
}

void BankBlockedFloorsController::OnStart() { UpdateFloors(); }

void BankBlockedFloorsController::OnDisabled() { Messenger::RemoveListeners(this); }

void BankBlockedFloorsController::UpdateFloors() {
    const auto floors = static_cast<size_t>(LocationController::Instance()->RobberiesCount());
    _barrier->SetActive(floors != 0);
    // With three pictures and two floors, slots 0 and 1 show pictures 2 and 0; after a purchase
    // slot 0 shows 0, which has moved up by one slot.
    for (size_t i = 0; i < _transforms.size(); ++i) _transforms[i]->picture = _sprites[(i + floors) % _sprites.size()];
}

} // namespace Vorsa
