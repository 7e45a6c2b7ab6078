/*
 * Turns two signals into harmless events: the SIGHUP handler only sets a flag, which `TakeHangUp`
 * reads and clears.
 */
#include "platform/HangUp.h"

#include <csignal>

namespace Vorsa {
namespace {

volatile std::sig_atomic_t hungUp = 0;

extern "C" void NoteHangUp(int) { hungUp = 1; }

} // namespace

void WatchHangUp() { std::signal(SIGHUP, NoteHangUp); }

void IgnoreClosedPipes() { std::signal(SIGPIPE, SIG_IGN); }

bool TakeHangUp() {
    if (hungUp == 0) return false;
    hungUp = 0;
    return true;
}

} // namespace Vorsa
