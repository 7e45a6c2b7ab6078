/*
 * Stores when a location was entered and left, and when the game was paused and resumed, and
 * measures a clock change as the earlier event's time minus the later one's. Entry and exit times
 * go through DataHelper and so reach a later visit; pause times live only in the component.
 */
#include "core/scenes/TimeRewindController.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "core/util/EnumName.h"
#include "core/util/Now.h"
#include "engine/math/Saturate.h"

namespace Vorsa {

namespace {

constexpr char EntryTimePrefix[] = "EntryTimePrefix";
constexpr char ExitTimePrefix[] = "ExitTimePrefix";

} // namespace

void TimeRewindController::SetupEntryTime() {
    _lastEntryTime = UtcNow();
    // The location's name is part of the key, so each place has its own times, and a renamed
    // enumerator would no longer find them.
    Context::DataHelper().SetLong(EntryTimePrefix + EnumName(_locationType), _lastEntryTime);
}

int64_t TimeRewindController::CalculateTimeRewindOnStartGame() const {
    // Left at 1000 and entered at 900 gives 100, the amount the clock went back.
    return SaturatingSubtract(_lastExitTime, _lastEntryTime);
}

int64_t TimeRewindController::CalculateTimeRewindOnPauseEnd() const { return _lastPauseStart - _lastPauseEnd; }

void TimeRewindController::OnCreated() {
    Context::ClockSetBack().Add(this, &TimeRewindController::OnClockSetBack);
    SetupEntryTime();
    _lastExitTime = Context::DataHelper().GetLong(ExitTimePrefix + EnumName(_locationType));
}

void TimeRewindController::OnPause(bool paused) {
    _away = paused;
    (paused ? _lastPauseStart : _lastPauseEnd) = UtcNow();
    ApplicationFocused(!paused);
}

void TimeRewindController::OnClockSetBack(int64_t ticks) {
    // While the game is away, its return measures the jump with the rest.
    if (_away) return;
    _lastPauseEnd = UtcNow();
    // Poses as a pause that ends now: at 1000 with 50 ticks lost, the start becomes 1050 and
    // CalculateTimeRewindOnPauseEnd gives 50.
    _lastPauseStart = SaturatingAdd(_lastPauseEnd, ticks);
    ApplicationFocused(true);
}

void TimeRewindController::OnDestroyed() {
    Context::DataHelper().SetLong(ExitTimePrefix + EnumName(_locationType), UtcNow());
}

} // namespace Vorsa
