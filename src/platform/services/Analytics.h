#pragma once

#include <string>
#include <vector>

namespace Vorsa {

/// The two analytics services: a social network's, and the one that takes the game's events.
class Analytics {
public:
    struct SocialSettings {
        bool logEventsAutomatically;
        std::vector<std::string> dataProcessingOptions;
        bool collectAdvertiserId;
    };

    virtual ~Analytics() = default;

    virtual bool IsSocialInitialized() const = 0;
    virtual void InitializeSocial() = 0;
    virtual void ReportActivation() = 0;
    virtual void Configure(const SocialSettings& settings) = 0;

    /// The status of the event service's dependencies: "Available" when events can be taken.
    virtual std::string CheckDependencies() = 0;
};

} // namespace Vorsa
