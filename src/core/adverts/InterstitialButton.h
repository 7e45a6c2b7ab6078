#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

/// Gives a due interstitial its chance at every click of its node's button.
class InterstitialButton : public Component {
    void OnStart() override;
};

} // namespace Vorsa
