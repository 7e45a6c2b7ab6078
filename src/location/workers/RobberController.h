#pragma once

#include "economy/setup/PremiumFloorsSetup.h"
#include "location/workers/WorkerController.h"

namespace Vorsa {

/// Walks to the counter, holds it up, catches a bag, carries it back and drops it. The money counts as delivered at
/// the figure's "drop" event.
class RobberController : public WorkerController {
public:
    void MakeMove(bool withRandom) override;
    void SetManager(std::shared_ptr<Manager> manager) override;
    void SetSpeedUp(bool speedUpEnabled) override;
    void SetBonus(const std::shared_ptr<Bonus>& bonus) override;

    /// Puts the robber on the start. The anchors are his siblings; `stop` lies between the two, if there is one.
    void SetPoints(Node& start, Node& end, Node* stop = nullptr);
    void SetPremiumNumber(int number);
    void SetRobberyStarted(std::function<void()> onRobberyStarted) { _onRobberyStarted = std::move(onRobberyStarted); }
    /// A premium floor's partner has finished a bag.
    virtual void OnRobberyOver() {}
    float GetWorkCycleDuration() const;

    Event<const std::shared_ptr<Bonus>&> OnBonusChanged;
    Event<float> OnSpeedRateChanged;
    Event<const std::shared_ptr<Manager>&> OnManagerChanged;
    /// True when he starts to threaten, false when he has been given the bag.
    Event<bool> HoldUpChanged;

protected:
    /// A robber who starts in mid-cycle is at most this many seconds into his walk.
    static constexpr float MaxHeadStartOut = 1;
    static constexpr float MaxHeadStartBack = 0.5f;

    void OnCreated() override;
    void Move() override { Move(false); }
    void UpdateTimeScale() override;

    virtual void Move(bool withRandom);
    virtual void UnsetBag();
    void GetBag();
    virtual void OnGotBag() { Return(false); }
    void OnReturnedToStart();
    virtual void PlayGetBagSound() const { PlaySoundInPosition("gold_up"); }
    virtual void PlayBagDropSound() const { PlaySoundInPosition("gold_down"); }
    virtual float CalculateRobberyDuration() const;

    std::function<void()> _onRobberyStarted;
    /// The figure's slots that draw the bag.
    std::vector<std::string> _slots;
    Ref<Node> _startAnchor;
    Ref<Node> _endAnchor;
    Ref<Node> _stopAnchor;
    float _robberyDuration = 0;
    int _premiumFloorNumber = 0;
    PremiumType _premiumType = PremiumType::None;

private:
    void MoveFromRandomPosition();
    Routine Mine();
    void Return(bool withRandom);
    void OnBagDropped();
    void HandleEvent(std::string_view event);
    void PlayShotSound() const;

    BOOST_DESCRIBE_CLASS(RobberController, (WorkerController), (), (_slots), ())
};

} // namespace Vorsa
