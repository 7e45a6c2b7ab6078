#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

/// Reports the passing play time every five seconds, for the tasks that count it. Locations earn nothing while the
/// player is in another, so the income that it pays with each report is 0.
class BackgroundWorkController : public Component {
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Vorsa
