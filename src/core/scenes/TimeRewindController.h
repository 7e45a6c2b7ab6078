#pragma once

#include "core/scenes/LocationType.h"
#include "engine/scene/Component.h"

namespace Vorsa {

/// Notices a clock that was set back while the player was away from its location, or during play, so that timers are
/// not lengthened. Both results are ticks: positive by the amount that the clock went back, negative when it went on.
class TimeRewindController : public Component {
public:
    void SetupEntryTime();

    /// Between leaving the location and entering it now.
    int64_t CalculateTimeRewindOnStartGame() const;
    /// Between leaving the game and coming back: minimising, hiding or closing the window, not its losing the keyboard
    /// focus, while which it stays in front of the player.
    int64_t CalculateTimeRewindOnPauseEnd() const;

    /// Raised, true on coming back, each time the game is left or come back to, once its time has been noted; and as a
    /// return when the clock has gone back during play, so that its listeners run the same guard.
    Event<bool> ApplicationFocused;

private:
    void OnCreated() override;
    void OnPause(bool paused) override;
    void OnClockSetBack(int64_t ticks);
    void OnDestroyed() override;

    LocationType _locationType = LocationType::None;
    int64_t _lastEntryTime = 0;
    int64_t _lastExitTime = 0;
    int64_t _lastPauseStart = 0;
    int64_t _lastPauseEnd = 0;
    bool _away = false;

    BOOST_DESCRIBE_CLASS(TimeRewindController, (Component), (), (), (_locationType))
};

} // namespace Vorsa
