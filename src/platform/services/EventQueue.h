#pragma once

#include <deque>
#include <optional>

namespace Vorsa {

/// What a service has to report. The game polls it in its frame, so a service never calls into the game.
template <class Report> class EventQueue {
public:
    void Push(Report report) { _reports.push_back(std::move(report)); }

    std::optional<Report> Poll() {
        if (_reports.empty()) return std::nullopt;
        Report report = std::move(_reports.front());
        _reports.pop_front();
        return report;
    }

private:
    std::deque<Report> _reports;
};

} // namespace Vorsa
