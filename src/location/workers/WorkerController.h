#pragma once

#include "economy/records/Bonus.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Vorsa {

enum class TUTOR_NAME_ID;
class Figure;
struct Manager;
struct Workplace;
struct WorkplaceSetup;

class IWorkerController {
public:
    /// Starts a cycle if the worker may run by itself; `withRandom` lets it begin somewhere in the middle.
    virtual void MakeMove(bool withRandom) = 0;

protected:
    ~IWorkerController() = default;
};

/// A figure that carries money. It turns its workplace's level, manager, bonuses and speed-ups into durations and a
/// load, and answers taps: an idle worker makes one trip, a busy one hurries. The trip itself is the subclass's.
class WorkerController : public Component, public IWorkerController, public PointerListener {
public:
    /// Runs again after every upgrade. The set-up must outlive the worker.
    virtual void Setup(const WorkplaceSetup& setup, std::shared_ptr<Workplace> workplace);
    virtual void SetManager(std::shared_ptr<Manager> manager);
    /// Shows an arrow over the worker until that tutorial step is finished, and gives it.
    Node& SetPointer(TUTOR_NAME_ID id);
    /// Lets robbers and the collector run without a manager.
    void SetAutoActive(bool autoEnabled) { _autoEnabled = autoEnabled; }
    void SetCapacityBoost(double boostRate) { _capacityBoostRate = boostRate; }
    virtual void SetSpeedUp(bool speedUpEnabled);
    void SetTapSpeedUp(bool speedUpEnabled);
    /// A bonus counts as often as it was set.
    virtual void SetBonus(const std::shared_ptr<Bonus>& bonus);
    virtual void UnsetBonus(const std::shared_ptr<Bonus>& bonus);

    /// Replaces the handler.
    void SetBagGetHandler(std::function<void()> onBagGet) { _onBagGet = std::move(onBagGet); }
    /// Adds a handler, which gets the money delivered at the end of each trip.
    void SetMoveCompletedHandler(const Object* owner, std::function<void(double)> handler) {
        _onMoveCompleted.Add(owner, std::move(handler));
    }

    /// The money that it carries now.
    double Load() const { return _load; }
    bool InTransit() const { return _inTransit; }

protected:
    void OnCreated() override;
    void OnPointerDown(const Pointer& pointer) override;

    /// Starts a trip now, with or without a manager.
    virtual void Move() = 0;
    /// Works the durations out again and applies the speed, also to a trip under way.
    virtual void UpdateTimeScale();
    virtual double CalculateLoad() const;
    virtual float CalculateMoveDuration() const;
    float CalculateTimeScale() const;
    float CalculateDropGrabDuration() const;
    /// The time scale at which a clip of that length lasts the drop-grab duration.
    float CalculateDropGrabAnimationTimeScale(float animationDuration) const;
    /// The product of the bonuses' speed ratios.
    float BonusSpeedRatio() const;
    bool MayRunByItself() const { return _workplace && (_manager || _autoEnabled); }

    /// An even walk along the local x axis, at the worker's speed.
    Tween WalkTo(float x, float seconds) const;
    /// Plays a clip once so that it lasts the drop-grab duration.
    void PlayBagClip(std::string_view clip, std::function<void()> onComplete = {}, size_t track = 0) const;
    void SetSlotsShown(const std::vector<std::string>& slots, bool shown) const;
    void PlaySoundInPosition(std::string_view soundName, float volume = BagVolume) const;

    static constexpr float BagVolume = 0.15f;

    Ref<Figure> _skeletonAnimation;
    bool _inTransit = false;
    std::function<void()> _onBagGet;
    Event<double> _onMoveCompleted;
    const WorkplaceSetup* _setup = nullptr;
    std::shared_ptr<Workplace> _workplace;
    std::shared_ptr<Manager> _manager;
    BonusList _bonuses;
    double _load = 0;
    float _moveDuration = 0;
    float _speedRate = 1;
    float tapSpeedRate = 1;
    double _capacityBoostRate = 1;
    float _dropGrabDuration = 0;
    float _currentTimeScale = 1;
    bool _autoEnabled = false;

private:
    void OnWorkComplete(double delivered);

    BOOST_DESCRIBE_CLASS(WorkerController, (Component), (), (), ())
};

} // namespace Vorsa
