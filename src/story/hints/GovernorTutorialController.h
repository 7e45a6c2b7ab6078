#pragma once

#include "story/hints/SpeakerPanel.h"
#include "story/locks/LockType.h"

#include <optional>

namespace Vorsa {

/// The governor announces what has just been unlocked, and on the map introduces each side game once.
class GovernorTutorialController : public SpeakerPanel {
    void OnCreated() override;
    void OnStart() override;
    void OnDialogsCountChanged(int count);
    void OnLockRemoved(LockType lock);
    /// Prepares the first hint that is due on the map and counts it as given; false when there is none.
    bool ChooseMapHint();

    int _dialogsCount = 0;
    /// The last news that came while a dialog was open.
    std::optional<LockType> _heldBack;
    BOOST_DESCRIBE_CLASS(GovernorTutorialController, (SpeakerPanel), (), (), ())
};

} // namespace Vorsa
