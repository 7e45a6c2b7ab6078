/*
 * Helps testers with three small tools: one collects interstitial buttons, one steps through
 * growing numbers, and one logs the running time.
 */
#include "testing/DebugComponents.h"

#include "core/adverts/InterstitialButton.h"
#include "core/text/LargeNumber.h"
#include "engine/math/Saturate.h"
#include "engine/scene/Find.h"

#include <spdlog/spdlog.h>

namespace Vorsa {

void Finder::Find() {
    const auto buttons = FindAll<InterstitialButton>();
    _foundObjects.assign(buttons.begin(), buttons.end());
}

void TestNumbers::Calculate() {
    // Shown before it grows, so from 10 the taps show 10, 100 and 1000 in turn.
    _text->SetText(LargeNumber::ToString(baseNumber));
    baseNumber *= 10;
}

std::string TimeHackChecker::ConvertSecondsToTime(float seconds) {
    const int whole = SaturateCast<int>(seconds);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole % 3600 / 60, std::lround(std::fmod(seconds, 60.0f)));
}

void TimeHackChecker::OnFrame() {
    if (lastInterval + updateInterval >= Time::RealNow()) return;
    // Restarted from now, so a long frame brings one line and not several.
    lastInterval = Time::RealNow();
    spdlog::info("{}", ConvertSecondsToTime(static_cast<float>(lastInterval)));
}

} // namespace Vorsa
