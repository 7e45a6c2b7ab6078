#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

class Button;
class Group;
class Label;
class YoYoEffect;

/// The button that opens the wheel, once the helicopter has brought it; it also shows the capacity boost in force.
/// Its node must stay active while it is hidden, to hear of the wheel's arrival.
class RouletteButtonController : public Component {
public:
    static constexpr char ROULETTE_IS_OPENED[] = "roulette_is_opened";

    static bool RouletteOpened();

    void ShowButton(bool shown);
    void UpdateButtonStatus();
    void OnRouletteAppeared();

private:
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;

    Ref<Button> rouletteButton;
    Ref<YoYoEffect> yoYoEffect;
    /// Covers all that the button draws.
    Ref<Group> _look;
    Ref<Node> _boostValuePanel;
    Ref<Label> _boostValueText;

    BOOST_DESCRIBE_CLASS(RouletteButtonController, (Component), (), (),
                         (rouletteButton, yoYoEffect, _look, _boostValuePanel, _boostValueText))
};

} // namespace Vorsa
