#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace Vorsa {

/// For developers: presses the map button and the speed-up in one frame, which no finger can.
class WantedDebugOpener : public Component {
public:
    void Open() {
        _goToMap->Clicked();
        _speedUp->Clicked();
    }

private:
    Ref<Button> _goToMap;
    Ref<Button> _speedUp;
    BOOST_DESCRIBE_CLASS(WantedDebugOpener, (Component), (), (), (_goToMap, _speedUp))
};

} // namespace Vorsa
