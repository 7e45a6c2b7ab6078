#pragma once

#include "engine/scene/Component.h"
#include "location/workers/IAccompliceController.h"

namespace Vorsa {

class Figure;
struct Bonus;
struct Manager;

/// The partner on a premium floor. It paces the robber and never moves money. It learns of the manager, the latest
/// bonus and the speed-up from the robber; a tap on him does not hurry it.
class PremiumAccompliceController : public Component, public IAccompliceController {
public:
    /// The entry and the set-up must outlive the partner.
    void Setup(std::shared_ptr<Workplace> workplace, const PremiumFloor& premiumFloor,
               const WorkplaceSetup& workplaceSetup, RobberController& robberController) override;
    void SetRobberyEnd(std::function<void()> onRobberyEnd) override { _onRobberyEnd = std::move(onRobberyEnd); }

protected:
    using Then = std::function<void()>;

    void OnCreated() override;

    /// Starts work or waits, whichever is due. Also runs at every change of manager.
    virtual void SetStartPos() = 0;
    virtual void OnRobberReturnedToStart() {}
    virtual void OnRobberGotBag() { BagState(false); }
    /// Shows or hides the bag that waits for the robber.
    virtual void BagState(bool value) { _premiumBag->SetActive(value); }
    /// Tells the robber that a bag is ready, and shows it.
    virtual void OnRobberyEnd();
    virtual float CalculateTimeScale() const;

    /// Plays a clip once so that it lasts that long.
    void PlayFor(std::string_view clip, float seconds, Then then) const;
    /// Plays a clip once so that it lasts the drop-grab duration.
    void PlayBagClip(std::string_view clip, Then then) const { PlayFor(clip, _dropGrabDuration, std::move(then)); }
    /// Stops all clips and takes back what was set on the slots.
    static void ResetPose(Figure& figure);
    /// Lets a prop stay until the figure has been posed with its own copy of it.
    static Routine HideAtEndOfFrame(Ref<Node> prop);

    Ref<Node> _premiumBag;
    Ref<Figure> _skeletonAnimation;
    float _dropGrabDuration = 0;
    float _moveDuration = 0;
    float _robberyDuration = 0;
    float _currentTimeScale = 1;

private:
    void SetSpeedRate(float speedRate);
    void SetManager(const std::shared_ptr<Manager>& manager);
    void SetBonus(const std::shared_ptr<Bonus>& bonus);
    void UpdateTimeScale();
    float BonusSpeedRatio() const;

    Then _onRobberyEnd;
    std::shared_ptr<Manager> _manager;
    std::shared_ptr<Bonus> _bonus;
    float _speedRate = 1;
    const PremiumFloor* _premiumFloorSetup = nullptr;
    const WorkplaceSetup* _workplaceSetup = nullptr;
    std::shared_ptr<Workplace> _workplace;

    BOOST_DESCRIBE_CLASS(PremiumAccompliceController, (Component), (), (_premiumBag), ())
};

} // namespace Vorsa
