#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace Vorsa {

class Button;
class Label;
class LocalizedText;

/// The shop's card for one vehicle.
class ItemScr : public Component {
public:
    /// Shows that vehicle's numbers, and whether it is the chosen one.
    void ChangeData(size_t vehicle);

    /// Carries the vehicle's number.
    Event<size_t> Chosen;

private:
    void OnLoaded() override;
    void PressBut();

    Ref<Label> _manoeuvre;
    Ref<Label> _speed;
    Ref<Button> _button;
    Ref<LocalizedText> _buttonText;
    /// The button's look for the chosen vehicle, and for the others.
    std::array<Picture, 2> butPics;
    size_t itemNum = 0;

    BOOST_DESCRIBE_CLASS(ItemScr, (Component), (), (), (_manoeuvre, _speed, _button, _buttonText, butPics))
};

} // namespace Vorsa
