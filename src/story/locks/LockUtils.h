#pragma once

#include "engine/scene/Event.h"
#include "story/locks/LockType.h"

namespace Vorsa {

/// The state of the feature locks. It is read from the store at every question, so it cannot disagree with the save
/// after a rebirth, a clearing or a cloud load.
namespace LockUtils {

/// False for `None` and for a number that is no lock.
bool IsAvailable(LockType type);
/// These do nothing when the lock is in that state already.
void OpenGameExtension(LockType type);
void CloseGameExtension(LockType type);

/// The balance that opens the lock; 0 for one that money does not open.
double GetUnlockPrice(LockType type);

/// Raised after a lock has opened or closed.
Event<LockType>& GameExtensionStateChange();

} // namespace LockUtils

} // namespace Vorsa
