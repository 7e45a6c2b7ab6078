#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Vorsa {

/// A flag that each click on its node's button turns over; a derived class shows it.
class ToggleButton : public Component {
public:
    bool IsChecked() const { return _isChecked; }
    /// Shows the value and raises `OnCheckChanged`, even when it is the one it had.
    void SetChecked(bool isChecked);

    Event<bool> OnCheckChanged;

protected:
    virtual void UpdateState() = 0;

private:
    void OnStart() override;

    bool _isChecked = false;
    BOOST_DESCRIBE_CLASS(ToggleButton, (Component), (), (), (_isChecked))
};

/// Crossed out while unchecked.
class CrossToggleButton : public ToggleButton {
    void UpdateState() override { _crossObject->SetActive(!IsChecked()); }

    Ref<Node> _crossObject;
    BOOST_DESCRIBE_CLASS(CrossToggleButton, (ToggleButton), (), (), (_crossObject))
};

/// Swaps the picture of its node's image.
class SpriteSwapToggleButton : public ToggleButton {
    void UpdateState() override;

    Picture _checkedSprite;
    Picture _uncheckedSprite;
    BOOST_DESCRIBE_CLASS(SpriteSwapToggleButton, (ToggleButton), (), (), (_checkedSprite, _uncheckedSprite))
};

/// Shows the label on its node only while the `Toggle` above it is on.
class ToggleGroupButtonRichTextActivator : public Component {
    void OnStart() override;
};

} // namespace Vorsa
