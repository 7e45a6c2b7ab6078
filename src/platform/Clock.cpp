/*
 * Converts between the system's time, ticks and ISO text. Everything is whole ticks in UTC, and
 * local time is that count plus the zone's offset. Parsing and formatting both go through the day
 * count of `std::chrono`, shifted by the days between year 1 and 1970.
 */
#include "platform/Clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace Vorsa {

namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, TicksPerSecond>>;

// A '0' in the shape stands for any digit and other characters for themselves. Texts of another
// length fail too.
bool HasShape(std::string_view text, std::string_view shape) {
    return std::ranges::equal(text, shape, [](char c, char s) { return s == '0' ? c >= '0' && c <= '9' : c == s; });
}

// Checks nothing itself: the text must have passed `HasShape`, and at most four digits are asked
// for, so the number cannot overflow.
int ReadDigits(std::string_view digits) {
    int number = 0;
    for (char digit : digits) number = number * 10 + (digit - '0');
    return number;
}

} // namespace

int64_t SystemClock::UtcTicks() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return UnixEpochTicks + std::chrono::duration_cast<Ticks>(sinceEpoch).count();
}

int64_t SystemClock::LocalTicks() const {
    const int64_t utc = UtcTicks();
    const std::time_t seconds = (utc - UnixEpochTicks) / TicksPerSecond;
    std::tm local{};
    // `tm_gmtoff` is in seconds east of UTC, summer time included. If the conversion fails, local
    // time falls back to UTC.
    return localtime_r(&seconds, &local) ? utc + local.tm_gmtoff * TicksPerSecond : utc;
}

void ScriptedClock::Advance(double seconds) {
    if (std::isnan(seconds)) return;
    constexpr auto span = static_cast<double>(MaxTicks);
    // Clamping comes before rounding, as `llround` has no defined result for infinite or huge
    // values. It also keeps the sum below within 64 bits.
    const int64_t step = std::llround(std::clamp(seconds * TicksPerSecond, -span, span));
    _utcTicks = std::clamp<int64_t>(_utcTicks + step, 0, MaxTicks);
}

std::optional<int64_t> ParseIsoTime(std::string_view text) {
    using namespace std::chrono;
    if (!HasShape(text, "0000-00-00T00:00:00Z")) return std::nullopt;

    const auto field = [text](size_t at, size_t length = 2) { return ReadDigits(text.substr(at, length)); };
    const year_month_day date = year(field(0, 4)) / field(5) / field(8);
    // Year 0 is refused because its ticks would be negative, and so is a leap second written as
    // 60.
    if (!date.ok() || date.year() < year(1) || field(11) > 23 || field(14) > 59 || field(17) > 59) return std::nullopt;

    return UnixEpochTicks + sys_days(date).time_since_epoch().count() * TicksPerDay + field(11) * TicksPerHour +
           field(14) * TicksPerMinute + field(17) * TicksPerSecond;
}

std::string FormatIsoTime(int64_t ticks) {
    using namespace std::chrono;
    ticks = std::clamp<int64_t>(ticks, 0, MaxTicks);
    // The division gives days since year 1: 719162 becomes day 0, which is 1970-01-01.
    const year_month_day date{sys_days(days(ticks / TicksPerDay - UnixEpochTicks / TicksPerDay))};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       ticks / TicksPerHour % 24, ticks / TicksPerMinute % 60, ticks / TicksPerSecond % 60);
}

} // namespace Vorsa
