/*
 * Fulfils the analytics interface with log lines and a single flag, which starts false and stays
 * true once the social part is initialised.
 */
#pragma once

#include "platform/services/Analytics.h"

namespace Vorsa {

/// Analytics that only write to the log.
class LogAnalytics final : public Analytics {
public:
    bool IsSocialInitialized() const override { return _initialized; }
    void InitializeSocial() override;
    void ReportActivation() override;
    void Configure(const SocialSettings& settings) override;
    std::string CheckDependencies() override { return "Available"; }

private:
    bool _initialized = false;
};

} // namespace Vorsa
