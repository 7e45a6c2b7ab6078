/*
 * Both setters go through Place, which ends a running resize before the new size is applied or a
 * new tween starts.
 */
#include "ui/widgets/CustomUiSlider.h"

#include "engine/tween/Tweens.h"

namespace Vorsa {

void CustomUiSlider::SetValue(float normalizedPercent) { _targetFilling->SetSize(Place(normalizedPercent)); }

void CustomUiSlider::SetValue(float normalizedPercent, float duration) {
    Tweens::Resize(*_targetFilling, Place(normalizedPercent), duration);
}

void CustomUiSlider::KillPotentialTween() { Tweens::Kill(*_targetFilling); }

glm::vec2 CustomUiSlider::Place(float normalizedPercent) {
    KillPotentialTween();
    // Kept from the first call, so that later shifts do not add up.
    if (!_defaultPosition) _defaultPosition = _targetFilling->At();
    // Widths of 20 and 220 at 0.5 give a growth of 100: the middle moves by 50, the width becomes
    // 120 and the left edge stays.
    const float growth = (_finishWidth - _startWidth) * normalizedPercent;
    _targetFilling->SetAt(*_defaultPosition + glm::vec2(growth * 0.5f, 0));
    return {_startWidth + growth, _targetFilling->Size().y};
}

} // namespace Vorsa
