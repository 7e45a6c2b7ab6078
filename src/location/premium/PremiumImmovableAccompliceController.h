#pragma once

#include "location/premium/PremiumAccompliceController.h"

namespace Vorsa {

/// A partner that works in place: it makes a bag, idles beside it, and starts on the next when the robber takes it.
class PremiumImmovableAccompliceController : public PremiumAccompliceController {
public:
    void Mine() override { MakeMoney(); }

protected:
    virtual std::string_view IdleAnimName() const { return "idle"; }
    virtual std::string_view MakeMoneyAnimName() const = 0;
    /// Empty for a partner whose work itself ends with the bag in place.
    virtual std::string_view DropBagAnimName() const { return {}; }

    void SetStartPos() override;
    void OnRobberGotBag() override;
    void OnRobberyEnd() override;

    virtual void Idle();
    virtual void MakeMoney();
    virtual void DropBag();

    float WorkSeconds() const { return _robberyDuration / _currentTimeScale; }
};

} // namespace Vorsa
