#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

class Bundle;
class Label;

/// The amount that rises from a punched drone, fades and destroys itself.
class PoliceDroneUIMessage : public Component {
public:
    void Setup(double value);

private:
    Ref<Label> _text;

    BOOST_DESCRIBE_CLASS(PoliceDroneUIMessage, (Component), (), (), (_text))
};

/// Shows, on the interface, what each tap on a drone has paid.
class PoliceDronesUIController : public Component {
private:
    void OnEnabled() override;
    void OnDisabled() override;
    void ShowMessage(Bundle& bundle);
};

} // namespace Vorsa
