#pragma once

#include <boost/describe/enum.hpp>

namespace Vorsa {

/// The arrows that each point at a new feature until it is first used.
enum class INDEPENDENT_POINTER_ID { None, BonusesButton, BonusItemView, ChestButton, Tasks, ChestItemView };
BOOST_DESCRIBE_ENUM(INDEPENDENT_POINTER_ID, None, BonusesButton, BonusItemView, ChestButton, Tasks, ChestItemView)

/// Remembers which of them have done their job.
namespace PointerTools {
bool IsIndependentPointerShown(INDEPENDENT_POINTER_ID id);
void SetIndependentPointerShown(INDEPENDENT_POINTER_ID id);
} // namespace PointerTools

} // namespace Vorsa
