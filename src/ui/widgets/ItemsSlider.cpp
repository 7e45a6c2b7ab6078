/*
 * SetExpanded only records the wanted state, and OnFrame moves the progress towards it, so a click
 * halfway turns the items back from where they are.
 */
#include "ui/widgets/ItemsSlider.h"

#include "engine/scene/Time.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace Vorsa {

void ItemsSlider::OnStart() {
    _initPosition = _button->GetNode().At();
    // The places must be read before PlaceItems(0) moves the items onto the button.
    for (const Ref<Node>& item : _items) _visiblePositions.push_back(item->At());
    _expanded = false;
    PlaceItems(0);
    _button->Clicked.Add(this, [this] { SetExpanded(!_expanded, true); });
}

void ItemsSlider::SetExpanded(bool expanded, bool animated) {
    if (std::exchange(_expanded, expanded) == expanded) return;
    if (!animated) PlaceItems(expanded ? 1 : 0);
    // Raised as the change begins; an animated slide is still to come.
    OnExpandChanged(expanded);
}

void ItemsSlider::OnFrame() {
    if (_expanded ? _progress >= 1 : _progress <= 0) return;
    // With 0.2 s and frames of 0.05 s each step is 0.25, so four frames suffice; without a
    // duration one frame does.
    const float step = _animDuration > 0 ? Time::Delta() / _animDuration : 1;
    PlaceItems(_progress + (_expanded ? step : -step));
}

void ItemsSlider::PlaceItems(float progress) {
    _progress = std::clamp(progress, 0.0f, 1.0f);
    for (size_t i = 0; i < _visiblePositions.size(); ++i) {
        _items[i]->SetAt(glm::mix(_initPosition, _visiblePositions[i], _progress));
        // Off when tucked away, or it would peep out from behind the button while that is pressed.
        _items[i]->SetActive(_progress > 0);
    }
}

} // namespace Vorsa
