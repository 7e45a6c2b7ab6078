/*
 * Splits the work between a base that decides when to act and derived kinds that decide what to
 * change. The base reads the lock and calls the virtual Apply with true or false. The sprite,
 * upgrade button and manager kinds form a chain, in which each adds one step to those of its
 * parent class.
 */
#pragma once

#include "engine/scene/Component.h"
#include "story/locks/GameExtensionActions.h"
#include "story/locks/LockType.h"

namespace Vorsa {

class Button;

/// Makes a part of a scene follow one lock: it acts at its start and at every change, also while its node is off.
/// The kinds below differ only in the actions they take.
class GameExtensionItem : public Component {
public:
    // Brings the item in line with the lock as it is now; it may be called again at will, since it
    // reads the state anew.
    void ExecutingDesiredAction();

protected:
    void GameExtensionAvailableAction() { Apply(true); }
    void GameExtensionNotAvailableAction() { Apply(false); }
    // Must set the complete state for either flag, because the first call may come with true or
    // with false.
    virtual void Apply(bool available) = 0;

private:
    void OnStart() override;
    void OnGameExtensionStateChange(LockType changed);

    // Left at None, the item takes its closed state, since LockUtils reports None as not
    // available.
    LockType _gameExtensionType = LockType::None;
    BOOST_DESCRIBE_CLASS(GameExtensionItem, (Component), (), (), (_gameExtensionType))
};

// Changes only the button's interactable flag, while ButtonDisableAction enables or disables the
// component itself.
class ButtonGameExtensionItem : public GameExtensionItem {
    void Apply(bool available) override;

    Ref<Button> _button;
    BOOST_DESCRIBE_CLASS(ButtonGameExtensionItem, (GameExtensionItem), (), (), (_button))
};

class CanvasGroupUIGameExtensionItem : public GameExtensionItem {
    void Apply(bool available) override;

    CanvasGroupFadeAnimation _canvasGroupFadeAnimation;
    CanvasGroupInteractDisable _canvasGroupInteractDisable;
    BOOST_DESCRIBE_CLASS(CanvasGroupUIGameExtensionItem, (GameExtensionItem), (), (),
                         (_canvasGroupFadeAnimation, _canvasGroupInteractDisable))
};

class RichTextGameExtensionItem : public GameExtensionItem {
    void Apply(bool available) override { _richTextDisableItemAction.Apply(available); }

    RichTextDisableItemAction _richTextDisableItemAction;
    BOOST_DESCRIBE_CLASS(RichTextGameExtensionItem, (GameExtensionItem), (), (), (_richTextDisableItemAction))
};

class SpriteRendererGameExtensionItem : public GameExtensionItem {
protected:
    // Protected, so that the derived kinds can call it and add their own step.
    void Apply(bool available) override;

private:
    FadeSpriteRendererAnimation _fadeSpriteRendererAnimation;
    ButtonDisableAction _buttonDisableAction;
    BOOST_DESCRIBE_CLASS(SpriteRendererGameExtensionItem, (GameExtensionItem), (), (),
                         (_fadeSpriteRendererAnimation, _buttonDisableAction))
};

class UpgradeButtonGameExtensionItem : public SpriteRendererGameExtensionItem {
protected:
    void Apply(bool available) override;

private:
    RichTextDisableItemAction _richTextDisableItemAction;
    BOOST_DESCRIBE_CLASS(UpgradeButtonGameExtensionItem, (SpriteRendererGameExtensionItem), (), (),
                         (_richTextDisableItemAction))
};

// Applies the label, image and button steps first and switches the node last.
class ManagerGameExtensionItem : public UpgradeButtonGameExtensionItem {
    void Apply(bool available) override;

    SceneObjectDisableAction _sceneObjectDisableAction;
    BOOST_DESCRIBE_CLASS(ManagerGameExtensionItem, (UpgradeButtonGameExtensionItem), (), (),
                         (_sceneObjectDisableAction))
};

} // namespace Vorsa
