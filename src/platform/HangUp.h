#pragma once

namespace Vorsa {

/// A closed terminal sends SIGHUP, which would end the game on the spot. Once watched, it is only noted, so that the
/// game can quit as it does for SIGTERM: saving first.
void WatchHangUp();
/// Whether SIGHUP came since the last call.
bool TakeHangUp();

} // namespace Vorsa
