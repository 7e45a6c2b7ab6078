#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

/// Switches the analytics services on, once consent has been confirmed.
class AnalyticsHelper : public Component {
public:
    /// Whether the event service has reported that it can take events.
    static bool AnalyticsInitialized();
    static void CheckAnalyticsDependencies();

    void ChangeSocialAnalyticsSending(bool accepted);
    /// Both of the above, with consent given.
    void Initialize();

private:
    void OnPause(bool paused) override;
};

} // namespace Vorsa
