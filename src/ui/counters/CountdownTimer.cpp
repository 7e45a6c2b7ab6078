/*
 * Compares start plus duration with the platform's UTC clock on each active frame, and draws what
 * is left until it reaches zero. Moving the start changes that target; a big move through
 * ChangeTime also sets _rewindSpeed, and Rewound then carries the shown time towards the target.
 */
#include "ui/counters/CountdownTimer.h"

#include "engine/math/Saturate.h"
#include "engine/scene/Time.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "ui/localization/LocalizedText.h"

#include <algorithm>

namespace Vorsa {

void CountdownTimer::OnLoaded() {
    if (_timeFormatDays.empty()) _timeFormatDays = "{0:00}:{1:00}:{2:00}:{3:00}";
    if (_timeFormatHours.empty()) _timeFormatHours = "{0:00}:{1:00}:{2:00}";
    if (_timeFormatMinutes.empty()) _timeFormatMinutes = "{0:00}:{1:00}";
}

void CountdownTimer::StartCountdown(int64_t startTimeTicks, int64_t durationTicks) {
    _startTimeTicks = startTimeTicks;
    _durationTicks = durationTicks;
    _stopped = false;
    _inProgress = true;
    _rewindSpeed = 0;
    OnFrame();
}

void CountdownTimer::DecreaseStartTime(int64_t ticks) { _startTimeTicks = SaturatingSubtract(_startTimeTicks, ticks); }

void CountdownTimer::ChangeStartTime(int64_t startTime) { ChangeTime(SaturatingSubtract(startTime, _startTimeTicks)); }

void CountdownTimer::ChangeTime(int64_t changeTime) {
    // One step for each full ten minutes, at one second a step: 25 minutes give 2 steps and a
    // speed of 12.5 minutes a second, while 5 minutes give 0 and so no rewind.
    const int64_t steps = std::min(MAX_REWIND_DURATION, std::abs(changeTime / MIN_REWIND_SPEED));
    _rewindSpeed = steps > 0 ? changeTime / steps : 0;
    _startTimeTicks = SaturatingAdd(_startTimeTicks, changeTime);
}

void CountdownTimer::OnFrame() {
    if (!IsActive()) return;
    // No time left has been drawn yet, so there is nothing to run from; the next frame takes the
    // real one.
    if (_rewindSpeed != 0 && _updatedTimeLeft < 0) {
        _rewindSpeed = 0;
        return;
    }
    int64_t timeLeft =
        SaturatingSubtract(SaturatingAdd(_startTimeTicks, _durationTicks), Platform::Current().Clock().UtcTicks());
    if (_rewindSpeed != 0) timeLeft = Rewound(timeLeft);

    if (timeLeft <= 0) {
        Draw(0);
        // Cleared before the event, so that a handler may start the next countdown from inside it.
        _inProgress = false;
        OnCountdownEnd();
        return;
    }
    const int64_t change = SaturatingSubtract(timeLeft, _updatedTimeLeft);
    // A difference under a tenth of a second leaves the text alone. Both signs are tested, as a
    // rewind can also run upwards.
    if (change > -UPDATE_INTERVAL && change < UPDATE_INTERVAL) return;
    Draw(SaturatingMultiply(timeLeft, DisplayTimeScale));
    _updatedTimeLeft = timeLeft;
}

int64_t CountdownTimer::Rewound(int64_t target) {
    const auto next = SaturateCast<int64_t>(static_cast<double>(_updatedTimeLeft) +
                                            Time::Delta() * static_cast<double>(_rewindSpeed));
    // The rewind ends once it meets or passes the target, which itself falls as the clock runs.
    if (_rewindSpeed < 0 ? next > target : next < target) return next;
    _rewindSpeed = 0;
    return target;
}

void CountdownTimer::Draw(int64_t ticks) {
    if (!_text) _text = &GetNode().Require<LocalizedText>();
    const int64_t minutes = ticks % TicksPerHour / TicksPerMinute;
    const int64_t seconds = ticks % TicksPerMinute / TicksPerSecond;
    // Strictly greater, so exactly one hour still takes the minutes form, as 60 and 0.
    if (ticks > TicksPerDay)
        _text->SetText(_timeFormatDays, {ticks / TicksPerDay, ticks % TicksPerDay / TicksPerHour, minutes, seconds});
    else if (ticks > TicksPerHour)
        _text->SetText(_timeFormatHours, {ticks / TicksPerHour, minutes, seconds});
    else
        _text->SetText(_timeFormatMinutes, {ticks / TicksPerMinute, seconds});
}

} // namespace Vorsa
