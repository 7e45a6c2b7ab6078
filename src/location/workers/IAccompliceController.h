#pragma once

#include <functional>
#include <memory>

namespace Vorsa {

class RobberController;
struct PremiumFloor;
struct Workplace;
struct WorkplaceSetup;

/// The partner on a premium floor, whose work decides when the robber has a bag to carry.
class IAccompliceController {
public:
    virtual void Setup(std::shared_ptr<Workplace> workplace, const PremiumFloor& premiumFloor,
                       const WorkplaceSetup& workplaceSetup, RobberController& robberController) = 0;
    virtual void SetRobberyEnd(std::function<void()> onRobberyEnd) = 0;
    virtual void Mine() = 0;

protected:
    ~IAccompliceController() = default;
};

} // namespace Vorsa
