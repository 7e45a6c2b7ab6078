#pragma once

#include "core/scenes/LocationType.h"
#include "engine/content/Config.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Vorsa {

class Graphic;
class Label;
class LocationDataContainer;
struct LocationData;

/// Sells a location from its marker, and keeps the `LocationButton` beside it dead until the location is owned.
/// The marker is grey while the player cannot afford it.
class MapMarkerPurchaseView : public Component, public PointerListener {
public:
    void SetPurchased(bool purchased);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStart() override;
    void OnPointerClick(const Pointer& pointer) override;

    const LocationData& Data() const;
    void UpdateState(double money);
    void ShowLocked(bool locked);
    void Buy();

    LocationType _locationType = LocationType::None;
    Config<LocationDataContainer> _locationDataContainer;
    Ref<Node> _landmark;
    Ref<Node> _padlock;
    Ref<Node> _priceTag;
    Ref<Label> _priceText;
    bool _purchased = false;
    glm::vec2 _startScale{1};
    BOOST_DESCRIBE_CLASS(MapMarkerPurchaseView, (Component), (), (),
                         (_locationType, _locationDataContainer, _landmark, _padlock, _priceTag, _priceText))
};

} // namespace Vorsa
