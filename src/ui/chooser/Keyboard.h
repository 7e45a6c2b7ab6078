#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

class Button;

/// A pad of digits that slides in and out, by the `MovingSceneObject` on its node.
class Keyboard : public Component {
public:
    class ICallback {
    public:
        virtual void OnNumberInput(int number) = 0;
        virtual void OnDeleteNumber() = 0;
        virtual void OnVisibilityChanged(bool visible) = 0;

    protected:
        ~ICallback() = default;
    };

    bool Visible() const { return _visible; }
    void Show() { Slide(true, true); }
    void Hide() { Slide(false, true); }
    void HideImmediately() { Slide(false, false); }

    /// Must outlive the keyboard, or be taken back.
    ICallback* Callback = nullptr;

private:
    void OnCreated() override { _visiblePosition = GetNode().Position(); }
    void OnStart() override;
    void Slide(bool visible, bool animated);

    /// Button i types the digit i.
    std::vector<Ref<Button>> _numberButtons;
    Ref<Button> _delButton;
    Ref<Button> _hideButton;
    /// On the screen.
    glm::vec2 _hiddenPosition{0};

    glm::vec2 _visiblePosition{0};
    bool _visible = true;
    BOOST_DESCRIBE_CLASS(Keyboard, (Component), (), (), (_numberButtons, _delButton, _hideButton, _hiddenPosition))
};

} // namespace Vorsa
