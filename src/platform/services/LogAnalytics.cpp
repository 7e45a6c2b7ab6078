/*
 * Writes each of these calls to the log. Initialising also sets the flag that IsSocialInitialized
 * returns, while the settings given to Configure are not kept and change nothing beyond their line
 * in the log.
 */
#include "platform/services/LogAnalytics.h"

#include <spdlog/spdlog.h>

namespace Vorsa {

void LogAnalytics::InitializeSocial() {
    _initialized = true;
    spdlog::info("[Analytics] Initialized; nothing leaves this machine");
}

void LogAnalytics::ReportActivation() { spdlog::info("[Analytics] App activated"); }

void LogAnalytics::Configure(const SocialSettings& settings) {
    spdlog::info("[Analytics] Automatic events: {}; data processing: [{}]; advertiser id: {}",
                 settings.logEventsAutomatically, fmt::join(settings.dataProcessingOptions, ", "),
                 settings.collectAdvertiserId);
}

} // namespace Vorsa
