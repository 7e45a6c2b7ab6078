#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vorsa {

/// Time is counted in ticks of 100 nanoseconds from the start of year 1.
constexpr int64_t TicksPerMillisecond = 10'000;
constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
constexpr int64_t TicksPerDay = 24 * TicksPerHour;
constexpr int64_t UnixEpochTicks = 719'162 * TicksPerDay;
/// The last tick of the year 9999; a stored time outside 0 to this is damaged.
constexpr int64_t MaxTicks = 3'652'059 * TicksPerDay - 1;

/// The calendar clock. The player can set it, so it may jump in either direction.
class Clock {
public:
    virtual ~Clock() = default;

    virtual int64_t UtcTicks() const = 0;
    virtual int64_t LocalTicks() const = 0;
};

/// The machine's clock and time zone.
class SystemClock final : public Clock {
public:
    int64_t UtcTicks() const override;
    int64_t LocalTicks() const override;
};

/// A clock that moves only when told to. Its time zone is UTC.
class ScriptedClock final : public Clock {
public:
    explicit ScriptedClock(int64_t utcTicks) : _utcTicks(utcTicks) {}

    int64_t UtcTicks() const override { return _utcTicks; }
    int64_t LocalTicks() const override { return _utcTicks; }

    /// Moves the clock forwards or backwards, stopping at the ends of the calendar.
    void Advance(double seconds);

private:
    int64_t _utcTicks;
};

/// Reads "2026-01-05T12:00:00Z" as UTC ticks; nothing for any other form or an impossible date.
std::optional<int64_t> ParseIsoTime(std::string_view text);

/// Writes ticks as "2026-01-05T12:00:00Z".
std::string FormatIsoTime(int64_t ticks);

} // namespace Vorsa
