/*
 * Splits a log record at its newlines and runs each piece through the ordinary pattern, so every
 * piece gets a full prefix. It is installed as the logger's formatter and so applies to the sinks
 * the logger has at that time.
 */
#include "platform/Log.h"

#include <spdlog/pattern_formatter.h>
#include <spdlog/spdlog.h>

#include <string_view>

namespace Vorsa {
namespace {

class EveryLineFormatter final : public spdlog::formatter {
public:
    void format(const spdlog::details::log_msg& record, spdlog::memory_buf_t& out) override {
        std::string_view rest(record.payload.data(), record.payload.size());
        for (bool first = true;; first = false) {
            const size_t end = rest.find('\n');
            // The copy keeps the time, level and logger name; only the text differs. "a\nb" gives
            // two lines, and a newline at the end gives a last line with a prefix and no text.
            spdlog::details::log_msg line = record;
            line.payload = rest.substr(0, end);
            _pattern.format(line, out);
            // A colour sink colours the level of the first line, where it reads the record's range.
            if (first) {
                record.color_range_start = line.color_range_start;
                record.color_range_end = line.color_range_end;
            }
            if (end == std::string_view::npos) return;
            rest.remove_prefix(end + 1);
        }
    }

    // spdlog clones the formatter when several sinks need one. A fresh one will do, since the
    // pattern is the default.
    std::unique_ptr<spdlog::formatter> clone() const override { return std::make_unique<EveryLineFormatter>(); }

private:
    spdlog::pattern_formatter _pattern;
};

} // namespace

void PrefixEveryLine(spdlog::logger& logger) { logger.set_formatter(std::make_unique<EveryLineFormatter>()); }

} // namespace Vorsa
