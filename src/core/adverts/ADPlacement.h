#pragma once

#include <boost/describe/enum.hpp>

namespace Vorsa {

/// The place in the game that asks for a rewarded video.
BOOST_DEFINE_ENUM_CLASS(ADPlacement, none, helicopter, passive_x2, additional_money, upgrade_floor, roulette,
                        apply_bonus, ads_bonus_multiplier, chest, rerol_daily_task, minigame_runner_start,
                        minigame_runner_restart, minigame_escape_restart, minigame_fly_or_die_start,
                        minigame_fly_or_die_restart, minigame_wanted)

} // namespace Vorsa
