#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

/// Marks an optional pointer, one that the current step does not own: it is due while its node is on. Of the due
/// ones only the first to become due is drawn; the others wait, hidden, in the order in which they became due, and
/// each keeps its own rules of when it is due and when it is done. A pointer that yields, one that may stand for as
/// long as the player likes, lets every other due pointer go first.
class PointerTurn : public Component {
    void OnEnabled() override;
    void OnDisabled() override;
    void Show(bool shown);

    friend class PointerQueue;
    bool _yields = false;
    bool _shown = true;
    BOOST_DESCRIBE_CLASS(PointerTurn, (Component), (), (), (_yields))
};

} // namespace Vorsa
