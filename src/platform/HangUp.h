#pragma once

namespace Vorsa {

/// A closed terminal sends SIGHUP, which would end the game on the spot. Once watched, it is only noted, so that the
/// game can quit as it does for SIGTERM: saving first.
void WatchHangUp();
/// Whether SIGHUP came since the last call.
bool TakeHangUp();
/// A standard output whose reader has gone (`vorsa | head`) sends SIGPIPE at the next write, which would end the game
/// without its quit. Ignored, the write fails and the log line is lost, but the game plays on.
void IgnoreClosedPipes();

} // namespace Vorsa
