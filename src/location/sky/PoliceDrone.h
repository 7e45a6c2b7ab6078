#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Vorsa {

class Image;
class Particles;
struct PoliceDronesSettings;

/// Floats about in a box and pays for each tap; the last tap blows it up. It is used again and again, and each
/// `Setup` starts it from its template's values.
class PoliceDrone : public Component, public PointerListener {
public:
    /// The box is in the parent's coordinates.
    void Setup(const Rect& box, int sortingOffset);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPointerDown(const Pointer& pointer) override;

    void MoveDrone(float delay);
    glm::vec2 GetRandomPositionInBounds() const;
    void Punch();
    void Explode();
    void OnDroneDamaged(bool isLethal);
    double GiveMoneyToPlayer(float incomeMultiplier) const;
    void RevealDrone(bool shown);
    void OnActiveDialogsCountChanged(int count) { _isInteractable = count == 0; }

    Ref<Image> _light;
    Ref<Node> _droneBody;
    Ref<Particles> _explosionVFX;
    Ref<Particles> _moneyVFX;

    const PoliceDronesSettings* _settings = nullptr;
    int _baseOrder = 0;
    float _lightAlpha = 1;
    Rect _box;
    Tween _move;
    Tween _tilt;
    Tween _squash;
    int _currentTapsCount = 0;
    bool _isInteractable = true;
    /// Whether the next move is the entry.
    bool _init = false;

    BOOST_DESCRIBE_CLASS(PoliceDrone, (Component), (), (), (_light, _droneBody, _explosionVFX, _moneyVFX))
};

} // namespace Vorsa
