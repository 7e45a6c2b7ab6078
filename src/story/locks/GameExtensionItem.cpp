/*
 * Turns the state of one lock into a call of Apply, at the start and after each change of that
 * lock. The change event only names the lock; whether it is open is asked of LockUtils each time.
 * The Apply overrides pass the flag on to their steps.
 */
#include "story/locks/GameExtensionItem.h"

#include "engine/ui/Button.h"
#include "story/locks/LockUtils.h"

namespace Vorsa {

void GameExtensionItem::OnStart() {
    ExecutingDesiredAction();
    // Nothing here unsubscribes on disabling, so an item whose node was switched off by its own
    // action can still hear the lock open.
    LockUtils::GameExtensionStateChange().Add(this, &GameExtensionItem::OnGameExtensionStateChange);
}

void GameExtensionItem::OnGameExtensionStateChange(LockType changed) {
    if (changed == _gameExtensionType) ExecutingDesiredAction();
}

void GameExtensionItem::ExecutingDesiredAction() {
    if (LockUtils::IsAvailable(_gameExtensionType))
        GameExtensionAvailableAction();
    else
        GameExtensionNotAvailableAction();
}

void ButtonGameExtensionItem::Apply(bool available) {
    if (_button) _button->interactable = available;
}

void CanvasGroupUIGameExtensionItem::Apply(bool available) {
    _canvasGroupFadeAnimation.Apply(available);
    _canvasGroupInteractDisable.Apply(available);
}

void SpriteRendererGameExtensionItem::Apply(bool available) {
    _fadeSpriteRendererAnimation.Apply(available);
    _buttonDisableAction.Apply(available);
}

void UpgradeButtonGameExtensionItem::Apply(bool available) {
    _richTextDisableItemAction.Apply(available);
    SpriteRendererGameExtensionItem::Apply(available);
}

void ManagerGameExtensionItem::Apply(bool available) {
    UpgradeButtonGameExtensionItem::Apply(available);
    _sceneObjectDisableAction.Apply(available);
}

} // namespace Vorsa
