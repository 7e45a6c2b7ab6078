#pragma once

#include "engine/scene/Object.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Vorsa {

/// An error that the game cannot go on from. It passes every guard; the program prints it and exits non-zero.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The errors that callbacks have raised in this run; see `PerRun`.
struct ErrorLog {
    int count = 0;
    std::string last;
};

/// Logs an error under the name of the object that it happened in, if any, and counts it.
void ReportError(const Object* where, std::string_view what);

/// Runs one callback so that an exception ends only that callback.
template <class Callback> void Guard(const Object* where, Callback&& callback) {
    try {
        callback();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        ReportError(where, error.what());
    }
}

} // namespace Vorsa
