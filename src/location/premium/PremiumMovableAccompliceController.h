#pragma once

#include "location/premium/PremiumAccompliceController.h"

namespace Vorsa {

/// A partner that walks from its start to a drop point, leaves a bag and walks back. It goes again once the robber has
/// delivered that bag. The anchors are its siblings.
class PremiumMovableAccompliceController : public PremiumAccompliceController {
public:
    void Mine() override { MoveToEndPosition(); }

protected:
    /// The clips of the walk back and of the walk out.
    virtual std::string_view WalkRightAnimName() const { return "walk_right"; }
    virtual std::string_view WalkLeftAnimName() const { return "walk_left"; }
    virtual std::string_view BagDropLeftAnimName() const { return "bag_drop_left"; }
    /// Seconds between the start of a cycle and the walk out.
    virtual float MineDelay() const { return 0; }

    void SetStartPos() override;
    void OnRobberReturnedToStart() override;

    virtual void ResetPosition();
    virtual void Idle();
    virtual void MoveToEndPosition();
    virtual void OnEndPos() { DropBag(); }
    virtual void OnBagDropped();
    virtual void MoveToStartPosition();
    virtual void OnStartPos() { EndCycle(); }

    void DropBag();
    void EndCycle();

private:
    void Walk(std::string_view clip, const Node& anchor, Then then) const;

    Ref<Node> _startAnchor;
    Ref<Node> _endAnchor;
    bool _robberOnStart = true;
    bool _inTransition = false;

    BOOST_DESCRIBE_CLASS(PremiumMovableAccompliceController, (PremiumAccompliceController), (), (),
                         (_startAnchor, _endAnchor))
};

} // namespace Vorsa
