#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

#include <limits>

namespace Vorsa {

class LocalizedText;

/// Shows the time left until a moment of the calendar clock, and tells when it has come. All times are ticks.
///
/// When the clock is set back during play, the moment goes back with it, as the stored times that the waits are
/// measured from do, unless its owner has set it again since the jump.
class CountdownTimer : public Component {
public:
    static constexpr int64_t UPDATE_INTERVAL = 1'000'000;
    static constexpr int64_t MIN_REWIND_SPEED = 6'000'000'000;
    static constexpr int64_t MAX_REWIND_DURATION = 50'000'000;

    /// Shows the time at once; an end that is already past is reported from inside this call.
    void StartCountdown(int64_t startTimeTicks, int64_t durationTicks);
    /// Freezes the text until the next start.
    void StopCountdown() { _stopped = true; }
    bool IsActive() const { return _inProgress && !_stopped; }

    /// Moves the start to that time; the shown time jumps.
    void SetStartTime(int64_t startTime);
    /// These two move the start too. From ten minutes on, the shown time runs to its new value instead of jumping.
    void ChangeStartTime(int64_t startTime);
    void ChangeTime(int64_t changeTime);

    Event<> OnCountdownEnd;
    /// Multiplies the time left before it is shown.
    int64_t DisplayTimeScale = 1;

private:
    void OnLoaded() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnClockSetBack(int64_t ticks);
    /// Notes that the start was set on the clock as it reads now.
    void StartSet();
    int64_t Rewound(int64_t target);
    void Draw(int64_t ticks);

    /// By default the one on the same node.
    Ref<LocalizedText> _text;
    /// Text keys, or patterns.
    std::string _timeFormatDays;
    std::string _timeFormatHours;
    std::string _timeFormatMinutes;

    int64_t _startTimeTicks = 0;
    int64_t _durationTicks = 0;
    bool _inProgress = false;
    bool _stopped = false;
    /// The time left that the text shows.
    int64_t _updatedTimeLeft = std::numeric_limits<int64_t>::min();
    /// Ticks per second; 0 when the shown time is the real one.
    int64_t _rewindSpeed = 0;
    /// The clock when the start was last set. Later than the clock after a jump back that came since.
    int64_t _startSetAt = 0;
    BOOST_DESCRIBE_CLASS(CountdownTimer, (Component), (), (),
                         (_text, _timeFormatDays, _timeFormatHours, _timeFormatMinutes))
};

} // namespace Vorsa
