#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

/// Marks an optional pointer, one that the current step does not own: it is due while its node is on. Of the due
/// ones only the first to become due is drawn; the others wait, hidden, in the order in which they became due, and
/// each keeps its own rules of when it is due and when it is done. A pointer that yields, one that may stand for as
/// long as the player likes, lets every other due pointer go first, and one in a dialog goes before all. While the boss
/// speaks of the step at hand, those outside dialogs wait, so that none seems to be what he asks for.
class PointerTurn : public Component {
public:
    static void SetBossSpeaking(bool speaking);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Show(bool shown);

    friend class PointerQueue;
    bool _yields = false;
    bool _shown = true;
    BOOST_DESCRIBE_CLASS(PointerTurn, (Component), (), (), (_yields))
};

} // namespace Vorsa
