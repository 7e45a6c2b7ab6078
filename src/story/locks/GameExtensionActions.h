#pragma once

#include "engine/scene/Ref.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace Vorsa {

// The steps that a `GameExtensionItem` takes when its lock opens or closes. `Apply` does nothing while the step's
// target is not set. The children of a target are looked up once; later ones are not affected.

class Button;
class Group;
class Image;
class Label;
class Node;

/// Enables a button, or every button below a node.
struct ButtonDisableAction {
    void Apply(bool available);

    Ref<Node> _parent;
    Ref<Button> _tint2DButton;
    bool _needOffButtonOnChild = false;
    std::vector<Ref<Button>> _cashedChildButton;
};
BOOST_DESCRIBE_STRUCT(ButtonDisableAction, (), (_parent, _tint2DButton, _needOffButtonOnChild))

struct CanvasGroupFadeAnimation {
    void Apply(bool available) const;

    float _canvasGroupMaxAlpha = 1;
    float _canvasGroupMinAlpha = 0;
    float _timeAnimationFade = 0;
    Ref<Group> _canvasGroup;
};
BOOST_DESCRIBE_STRUCT(CanvasGroupFadeAnimation, (),
                      (_canvasGroupMaxAlpha, _canvasGroupMinAlpha, _timeAnimationFade, _canvasGroup))

struct CanvasGroupInteractDisable {
    void Apply(bool available) const;

    Ref<Group> _canvasGroup;
};
BOOST_DESCRIBE_STRUCT(CanvasGroupInteractDisable, (), (_canvasGroup))

/// Fades an image, or every image below a node.
struct FadeSpriteRendererAnimation {
    void Apply(bool available);
    void FadeSpriteRenderer(Image& renderer, float alpha) const;

    Ref<Node> _parent;
    Ref<Image> _renderer;
    bool _useActionOnChild = false;
    int _spriteRendererMaxAlpha = 1;
    int _spriteRendererMinAlpha = 0;
    float _timeAnimationFade = 0;
    std::vector<Ref<Image>> _cashedChildRenderer;
};
BOOST_DESCRIBE_STRUCT(FadeSpriteRendererAnimation, (),
                      (_parent, _renderer, _useActionOnChild, _spriteRendererMaxAlpha, _spriteRendererMinAlpha,
                       _timeAnimationFade))

/// Switches a node on and off.
struct SceneObjectDisableAction {
    void Apply(bool available) const;

    Ref<Node> _parentObject;
};
BOOST_DESCRIBE_STRUCT(SceneObjectDisableAction, (), (_parentObject))

/// Enables a label, or every label below a node.
struct RichTextDisableItemAction {
    void Apply(bool available);

    Ref<Node> _parent;
    Ref<Label> _richText;
    bool _needUseActionOnChildren = false;
    std::vector<Ref<Label>> _cashedRichTexts;
};
BOOST_DESCRIBE_STRUCT(RichTextDisableItemAction, (), (_parent, _richText, _needUseActionOnChildren))

} // namespace Vorsa
