#pragma once

#include <boost/describe/enum.hpp>

namespace Vorsa {

/// A bus of the mixer. Every other group feeds `Master`.
enum class MixerGroup { Master, Effects, Interface, Music };
BOOST_DESCRIBE_ENUM(MixerGroup, Master, Effects, Interface, Music)

/// The level, in decibels, at and below which a group is mute.
inline constexpr float MuteLevel = -80;

} // namespace Vorsa
