#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

#include <limits>

namespace Vorsa {

class LocalizedText;

/// Shows the time left until a moment of the calendar clock, and tells when it has come. All times are ticks.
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

    /// Moves the start back by so many ticks; the shown time jumps.
    void DecreaseStartTime(int64_t ticks);
    /// These two move the start too. From ten minutes on, the shown time runs to its new value instead of jumping.
    void ChangeStartTime(int64_t startTime);
    void ChangeTime(int64_t changeTime);

    Event<> OnCountdownEnd;
    /// Multiplies the time left before it is shown.
    int64_t DisplayTimeScale = 1;

private:
    void OnLoaded() override;
    void OnFrame() override;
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
    BOOST_DESCRIBE_CLASS(CountdownTimer, (Component), (), (),
                         (_text, _timeFormatDays, _timeFormatHours, _timeFormatMinutes))
};

} // namespace Vorsa
