#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

class Button;

/// Offers the rebirth, once the player owns the location that it takes: the Bank, then the Village, then the Desert.
class RebirthMarkerController : public Component {
public:
    /// Asks twice.
    static void OpenRebirthDialog();

private:
    void OnStart() override;

    Ref<Button> _button;
    BOOST_DESCRIBE_CLASS(RebirthMarkerController, (Component), (), (), (_button))
};

} // namespace Vorsa
