/*
 * Fits the wall, the stairs and the street to the camera's lowest visible height, at the start and
 * again after each RobberyPurchased message. The ground is worked out first, the wall's height
 * follows from it, and the number of stairs from that height. Pieces are added before UpdateStairs
 * sets their porches and gap.
 */
#include "location/scenery/CityBuildingController.h"

#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "location/LocationController.h"
#include "location/scenery/CameraController.h"
#include "location/scenery/StairsView.h"

namespace Vorsa {
namespace {

/// The storeys of the wall that get no copy of the stairs: the start piece's and the street's.
constexpr int StoreysWithoutStairs = 2;

} // namespace

void CityBuildingController::OnEnabled() {
    Messenger::AddListener(MessageKeys::RobberyPurchased, this, &CityBuildingController::UpdateBuilding);
}

void CityBuildingController::OnStart() { UpdateBuilding(); }

void CityBuildingController::OnDisabled() { Messenger::RemoveListeners(this); }

void CityBuildingController::UpdateBuilding() {
    const float ground = _cameraController->BottomVisiblePosition() + _groundBotOffset;
    const float height = _wallRenderer->Position().y - ground;
    _wallRenderer->SetSize({_wallRenderer->Size().x, height});
    // The cast drops a part storey: a height of 17 with a shift of 3 gives 5 storeys, so 3 copies.
    AddStairs(static_cast<int>(height / _locationController->RobberyShift()) - StoreysWithoutStairs);
    _groundObject->SetPosition({_groundObject->Position().x, ground});
    UpdateStairs();
}

// Only ever adds pieces; a required number below the present one, even a negative one, changes
// nothing.
void CityBuildingController::AddStairs(int required) {
    const Node& start = _stairsStartObject->GetNode();
    while (std::ssize(_stairs) < required) {
        const Node& above = _stairs.empty() ? start : _stairs.back()->GetNode();
        Node& piece = Duplicate(start, start.Parent());
        piece.SetPosition(above.Position() - glm::vec2(0, _locationController->RobberyShift()));
        _stairs.emplace_back(&piece.Require<StairsView>());
    }
}

void CityBuildingController::UpdateStairs() const {
    _stairsStartObject->SetGap(false);
    _stairsStartObject->SetPorch(true);
    const auto floors = static_cast<size_t>(_locationController->RobberiesCount());
    for (size_t i = 0; i < _stairs.size(); ++i) {
        _stairs[i]->SetPorch(i < floors);
        // With 3 floors and 5 copies, the first three have porches, the fourth has the gap and the
        // fifth neither.
        _stairs[i]->SetGap(i == floors);
    }
}

} // namespace Vorsa
