#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Button.h"

#include <optional>

namespace Vorsa {

/// A button in the world whose graphic takes another colour while it is pressed.
class Tint2DButton : public Button {
public:
    /// At first the colour that the graphic has.
    Color NormalColor() const;
    Color PressedColor() const { return _pressedColor; }
    void SetNormalColor(Color color);
    void SetPressedColor(Color color);

    Event<>& OnClick = Clicked;

private:
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnDisabled() override;
    void SetPressed(bool pressed);

    std::optional<Color> _normalColor;
    Color _pressedColor = Color::Hex(0xc8c8d8);
    bool _pressed = false;
    BOOST_DESCRIBE_CLASS(Tint2DButton, (Button), (), (), (_pressedColor))
};

} // namespace Vorsa
