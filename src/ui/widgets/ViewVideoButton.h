#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

/// Checks once a second whether a rewarded video is ready, and lets the button on its node work only then.
class ViewVideoButton : public Component {
public:
    void CheckForReward();
    void OnRewardVideoStateChanged(bool available);
    /// Ends the checks and leaves the button working.
    void DeactivateRewardChecking();

private:
    void OnEnabled() override;
    void OnDisabled() override { CancelInvokes(); }
};

} // namespace Vorsa
