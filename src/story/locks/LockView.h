#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "story/locks/LockType.h"

namespace Vorsa {

class Bundle;

/// The base of views that show one lock: they read it at start and hear when the story opens it.
class LockView : public Component {
protected:
    virtual void SetUnlocked(bool unlocked) { _unlocked = unlocked; }
    /// Tells the player, while the lock is closed, that it is.
    void OnClick() const;

private:
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;
    void OnLockRemoved(const Bundle& bundle);

    LockType _lockType = LockType::None;
    bool _unlocked = false;
    BOOST_DESCRIBE_CLASS(LockView, (Component), (), (), (_lockType))
};

/// A map marker that exists only if its lock was open when the scene started.
class MapMarkerLock : public LockView, public PointerListener {
    void SetUnlocked(bool unlocked) override;
    void OnPointerDown(const Pointer&) override { OnClick(); }

    BOOST_DESCRIBE_CLASS(MapMarkerLock, (LockView), (), (), ())
};

} // namespace Vorsa
