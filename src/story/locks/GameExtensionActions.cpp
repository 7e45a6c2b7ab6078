/*
 * Applies the state of a lock to parts of a scene: buttons, labels, images, groups and whole
 * nodes. Each Apply takes true for open and false for closed, and sets the final state outright,
 * so repeating a call with the same flag does no harm. The steps that can reach below a parent
 * node fill their list of children on first need and reuse it afterwards.
 */
#include "story/locks/GameExtensionActions.h"

#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"

namespace Vorsa {
namespace {

template <class T> void CollectBelow(const Node& parent, std::vector<Ref<T>>& cache) {
    for (T* found : parent.GetAllInChildren<T>()) cache.emplace_back(found);
}

template <class T> void Enable(const std::vector<Ref<T>>& components, bool on) {
    for (const auto& component : components)
        if (component) component->SetEnabled(on);
}

} // namespace

void ButtonDisableAction::Apply(bool available) {
    if (!_parent) return;
    // An empty list counts as not filled yet, so a parent with no buttons below it is searched
    // again at the next call.
    if (_needOffButtonOnChild && _cashedChildButton.empty()) CollectBelow(*_parent, _cashedChildButton);
    if (_tint2DButton) _tint2DButton->SetEnabled(available);
    Enable(_cashedChildButton, available);
}

void CanvasGroupFadeAnimation::Apply(bool available) const {
    if (!_canvasGroup) return;
    const float alpha = available ? _canvasGroupMaxAlpha : _canvasGroupMinAlpha;
    // Without a duration the alpha is set at once, with no tween.
    if (_timeAnimationFade > 0)
        Tweens::Fade(*_canvasGroup, alpha, _timeAnimationFade);
    else
        _canvasGroup->alpha = alpha;
}

void CanvasGroupInteractDisable::Apply(bool available) const {
    if (_canvasGroup) _canvasGroup->takesInput = available;
}

void FadeSpriteRendererAnimation::Apply(bool available) {
    if (!_parent) return;
    if (_useActionOnChild && _cashedChildRenderer.empty()) CollectBelow(*_parent, _cashedChildRenderer);
    const auto alpha = static_cast<float>(available ? _spriteRendererMaxAlpha : _spriteRendererMinAlpha);
    if (_renderer) FadeSpriteRenderer(*_renderer, alpha);
    for (const auto& renderer : _cashedChildRenderer)
        if (renderer) FadeSpriteRenderer(*renderer, alpha);
}

void FadeSpriteRendererAnimation::FadeSpriteRenderer(Image& renderer, float alpha) const {
    // Ends a fade left from an earlier change, which could otherwise go on writing alpha over the
    // new value.
    Tweens::Complete(renderer);
    if (_timeAnimationFade > 0)
        Tweens::Fade(renderer, alpha, _timeAnimationFade);
    else
        renderer.color.a = alpha;
}

void SceneObjectDisableAction::Apply(bool available) const {
    if (_parentObject) _parentObject->SetActive(available);
}

void RichTextDisableItemAction::Apply(bool available) {
    if (!_parent) return;
    if (_needUseActionOnChildren && _cashedRichTexts.empty()) CollectBelow(*_parent, _cashedRichTexts);
    if (_richText) _richText->SetEnabled(available);
    Enable(_cashedRichTexts, available);
}

} // namespace Vorsa
