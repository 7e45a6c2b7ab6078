#include "core/scenes/TimeRewindController.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "core/util/EnumName.h"
#include "engine/math/Saturate.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

namespace Vorsa {

namespace {

constexpr char EntryTimePrefix[] = "EntryTimePrefix";
constexpr char ExitTimePrefix[] = "ExitTimePrefix";

int64_t Now() {
    return Platform::Current().Clock().UtcTicks();
}

} // namespace

void TimeRewindController::SetupEntryTime() {
    _lastEntryTime = Now();
    Context::DataHelper().SetLong(EntryTimePrefix + EnumName(_locationType), _lastEntryTime);
}

int64_t TimeRewindController::CalculateTimeRewindOnStartGame() const {
    return SaturatingSubtract(_lastExitTime, _lastEntryTime);
}

int64_t TimeRewindController::CalculateTimeRewindOnPauseEnd() const {
    return _lastPauseStart - _lastPauseEnd;
}

void TimeRewindController::OnCreated() {
    SetupEntryTime();
    _lastExitTime = Context::DataHelper().GetLong(ExitTimePrefix + EnumName(_locationType));
}

void TimeRewindController::OnFocus(bool focused) {
    (focused ? _lastPauseEnd : _lastPauseStart) = Now();
    ApplicationFocused(focused);
}

void TimeRewindController::OnDestroyed() {
    Context::DataHelper().SetLong(ExitTimePrefix + EnumName(_locationType), Now());
}

} // namespace Vorsa
