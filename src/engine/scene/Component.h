#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

namespace Vorsa {

class Visual;
struct ComponentKind;

/// The steps that run every frame, in their order.
enum class Step : uint8_t { Fixed, Frame, Animate, Late, Layout };
inline constexpr size_t StepCount = 5;

/// A piece of behaviour on a node; it lives as long as the node. Derived classes override the steps they need.
/// An exception ends the one step it was raised in.
class Component : public Object {
public:
    Node& GetNode() const { return *_node; }
    /// Another component of the same node, or null.
    template <class T> T* Get() const { return _node->Get<T>(); }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Whether it is enabled and its node is active in the tree: between `OnEnabled` and `OnDisabled`.
    bool IsLive() const { return _live; }

    /// Runs the routine up to its first wait at once. It ends when the node is switched off or destroyed, but not
    /// when only this component is disabled. On a node that is off, nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++_routineGeneration; }

    /// Calls the action after a delay in game time, even if the node is off by then.
    RoutineHandle Invoke(float delay, std::function<void()> action);
    RoutineHandle InvokeRepeating(float delay, float period, std::function<void()> action);
    void CancelInvokes() { ++_timerGeneration; }

    std::string DebugName() const override;
    virtual Visual* AsVisual() { return nullptr; }

protected:
    /// The fields have been read from content; also runs on nodes that are off. For checking the fields: an
    /// exception becomes a content error with file and line.
    virtual void OnLoaded() {}
    /// Once, when the node is first active, even if this component is disabled. All components that become active
    /// together are created, in tree order, before any of them is enabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, after the first enabling and before the first frame step or drawing.
    virtual void OnStart() {}
    virtual void OnDisabled() {}
    /// Only for a component that was created. Everything that is destroyed with it can still be reached.
    virtual void OnDestroyed() {}
    /// These three reach every created component of an active node: the scene's first, then the lasting nodes'.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

private:
    friend class Node;
    friend class World;
    friend class Scheduler;
    friend class TreeBuilder;
    friend struct Job;

    // Reaching one of these bodies shows that the type does not override the step, and it is never visited for it
    // again.
    virtual void OnFixedStep();
    virtual void OnFrame();
    /// For figures and other animation: after the tweens, before the late frame.
    virtual void OnAnimate();
    virtual void OnLateFrame();
    /// For layout: the last step before drawing.
    virtual void OnLayout();

    bool enabled = true;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    unsigned _routineGeneration = 0;
    unsigned _timerGeneration = 0;
    Node* _node = nullptr;
    ComponentKind* _kind = nullptr;
    uint64_t _serial = 0;
    size_t _kindSlot = 0;
    std::array<int, StepCount> _stepSlots{-1, -1, -1, -1, -1};

    BOOST_DESCRIBE_CLASS(Component, (), (), (), (enabled))
};

} // namespace Vorsa
