#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

class Image;
class Label;

BOOST_DEFINE_ENUM_CLASS(Achievement, ACHIEVEMENT_PROFESSIONAL, ACHIEVEMENT_BANK_ROBBERY, ACHIEVEMENT_BONUSES,
                        ACHIEVEMENT_MAP, ACHIEVEMENT_CHEST, ACHIEVEMENT_CHOOSE_A_VICTIM, ACHIEVEMENT_DIAMOND_TYCOON,
                        ACHIEVEMENT_SUCCESSFUL_HUNT, ACHIEVEMENT_MONEY_TYCOON, ACHIEVEMENT_SETTLEMENT)

/// A row of the achievements screen. Its progress is read from the saved game; nothing is stored for it.
class AchievementView : public Component {
    void OnStart() override;

    Achievement _achievement{};
    double _goal = 1;
    Ref<Image> _fill;
    Ref<Label> _count;
    /// One of the two is shown.
    Ref<Node> _underWay;
    Ref<Node> _earned;

    BOOST_DESCRIBE_CLASS(AchievementView, (Component), (), (), (_achievement, _goal, _fill, _count, _underWay, _earned))
};

} // namespace Vorsa
