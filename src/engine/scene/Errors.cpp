/*
 * Records callback errors in the log of the current run and raises the error for empty references.
 */
#include "engine/scene/Errors.h"

#include "engine/scene/PerRun.h"
#include "engine/scene/Ref.h"

#include <spdlog/spdlog.h>

namespace Vorsa {

void ReportError(const Object* where, std::string_view what) {
    ErrorLog& log = PerRun<ErrorLog>();
    ++log.count;
    log.last = where ? fmt::format("{}: {}", where->DebugName(), what) : std::string(what);
    spdlog::error("{}", log.last);
}

// Not a `FatalError`, so `Guard` reports it and ends only that callback.
void ThrowEmptyRef() { throw std::logic_error("used a reference that is empty or whose object is destroyed"); }

} // namespace Vorsa
