#pragma once

#include <cstdint>
#include <string_view>

namespace Vorsa {

class DataStore;

/// The stored clock times that a wait is measured from: the wheel's last spin, the chests' last advert, the side
/// games' daily reset, the HUD's advert windows, the upgrade advert's deadline, the bonuses' advert cooldowns, the
/// daily surprises and the boss's prize. A clock set back during play moves each of them that is set back by the
/// jump, whatever scene is shown, so that every such wait keeps the time it had left; a clock put right again during
/// play moves them forward as far, so that setting the clock back and then right does not shorten a wait.
///
/// Left out on purpose: times whose rule depends on the calendar day the clock shows (the daily prizes restart their
/// run when the clock goes back), and times that measure what has been earned since (the absence, the city screen),
/// which would be paid twice once the clock is put right.
namespace ClockStamps {

/// Whether the hashed long value of that name is one of these times.
bool IsStamp(std::string_view name);
/// Moves every such time that is not 0 back by the ticks given (forward when they are negative).
void MoveBack(DataStore& store, int64_t ticks);

} // namespace ClockStamps

} // namespace Vorsa
