#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Vorsa {

/// Once the prize wheel has been opened, flies in from time to time and offers a capacity boost for an advert.
class HelicopterController : public Component, public PointerListener {
public:
    /// Whether its boost was granted and has not run out since.
    static bool IsHelicopterActivated();
    /// Where it hovers, in the world, to wait for a tap: while it is on its way there or waits, and until it has flown
    /// away again.
    std::optional<glm::vec2> WaitingPlace() const {
        return _out ? std::optional(_endPosPoint->Position()) : std::nullopt;
    }

private:
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;
    void OnPointerDown(const Pointer& pointer) override;

    /// Schedules the next arrival, in place of any that is pending.
    void RestartFlying();
    void StartFly();
    void FlyAway();
    void UpdateAdsView();
    void Accept();
    void Refuse();
    void OnVideoShown();
    void GetBonus();
    static void DeactivateHelicopter();

    Ref<Node> _endPosPoint;
    Ref<Node> _startPosPoint;
    /// Shown while it has an offer, and while it has none.
    Ref<Node> _rope;
    Ref<Node> _bodyCircle;

    bool _adsAvailable = false;
    bool _out = false;
    RoutineHandle _arrival;
    RoutineHandle _boostEnd;

    BOOST_DESCRIBE_CLASS(HelicopterController, (Component), (), (), (_endPosPoint, _startPosPoint, _rope, _bodyCircle))
};

} // namespace Vorsa
