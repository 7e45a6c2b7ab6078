/*
 * Drives the platform's two analytics services: the social one, which is initialised on first need
 * and then configured, and the event one, whose dependency check sets a flag that
 * AnalyticsInitialized reads.
 */
#include "core/services/AnalyticsHelper.h"

#include "engine/scene/PerRun.h"
#include "platform/Platform.h"
#include "platform/services/Analytics.h"

#include <spdlog/spdlog.h>

namespace Vorsa {

namespace {

// Held in PerRun and not in the component, because static methods read and set it without an
// instance.
struct EventAnalytics {
    bool initialized = false;
};

void Activate(Analytics& analytics) {
    // Initialises at most when needed, but reports an activation on every call.
    if (!analytics.IsSocialInitialized()) analytics.InitializeSocial();
    analytics.ReportActivation();
}

} // namespace

bool AnalyticsHelper::AnalyticsInitialized() { return PerRun<EventAnalytics>().initialized; }

void AnalyticsHelper::CheckAnalyticsDependencies() {
    const std::string status = Platform::Current().Analytics().CheckDependencies();
    if (status != "Available") {
        spdlog::warn("[AnalyticsHelper] The dependencies could not be resolved : {}", status);
        // Leaves the flag as it was, so an earlier success still counts and a later check can
        // still succeed.
        return;
    }
    PerRun<EventAnalytics>().initialized = true;
    spdlog::info("[AnalyticsHelper] The resolver found the dependencies available");
}

void AnalyticsHelper::ChangeSocialAnalyticsSending(bool accepted) {
    Analytics& analytics = Platform::Current().Analytics();
    // A refusal must not start a service that never ran; one already running goes on to be
    // reconfigured.
    if (!accepted && !analytics.IsSocialInitialized()) return;
    Activate(analytics);
    analytics.Configure(
        {.logEventsAutomatically = accepted,
         .dataProcessingOptions = accepted ? std::vector<std::string>{"LDU"} : std::vector<std::string>{},
         .collectAdvertiserId = true});
}

void AnalyticsHelper::Initialize() {
    ChangeSocialAnalyticsSending(true);
    CheckAnalyticsDependencies();
}

void AnalyticsHelper::OnPause(bool paused) {
    if (!paused) Activate(Platform::Current().Analytics());
}

} // namespace Vorsa
