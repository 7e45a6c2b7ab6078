#pragma once

#include <boost/describe/enum.hpp>

namespace Vorsa {

/// The interface items that a tutorial step can point at.
enum class TutorialHighlightType { NONE, UPGRADE_WORKPLACE_DIALOG_VIEW_BUTTON, UI_BONUSES_BUTTON };
BOOST_DESCRIBE_ENUM(TutorialHighlightType, NONE, UPGRADE_WORKPLACE_DIALOG_VIEW_BUTTON, UI_BONUSES_BUTTON)

} // namespace Vorsa
