#pragma once

namespace spdlog {
class logger;
}

namespace Vorsa {

/// Gives every line of the logger's records the record's time and level, so that a record of several lines is read
/// as one of the log's and not as a line of its own.
void PrefixEveryLine(spdlog::logger& logger);

} // namespace Vorsa
