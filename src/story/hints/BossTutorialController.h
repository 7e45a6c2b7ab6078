#pragma once

#include "story/hints/SpeakerPanel.h"

namespace Vorsa {

/// With the strip about chests the boss promises three more, and offers them on the next UTC day, and only on that day,
/// whenever the last dialog closes.
class BossTutorialController : public SpeakerPanel {
    void OnCreated() override;
    void OnStart() override;
    void Announce();
    void OfferPrizeIfDue();

    BOOST_DESCRIBE_CLASS(BossTutorialController, (SpeakerPanel), (), (), ())
};

} // namespace Vorsa
