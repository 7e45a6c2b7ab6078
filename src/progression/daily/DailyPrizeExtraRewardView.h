#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "progression/daily/DailyPrizeUtils.h"

namespace Vorsa {

class Button;
class Image;

/// The diamonds for one of the milestones of a run.
class DailyPrizeExtraRewardView : public Component {
public:
    int Day() const { return static_cast<int>(RewardType); }

    void Setup(bool achieved);
    /// Pays the reward, if it is achieved and was not taken in this run.
    void Take();

    DailyPrizeExtraRewardType RewardType = DailyPrizeExtraRewardType::REWARD_7D;

private:
    void OnStart() override;
    void PlayTakenAnimation() const;

    Ref<Image> _icon;
    /// Shown while the reward waits to be taken.
    Ref<Node> _shine;
    Picture _defaultSprite;
    Picture _currentSprite;
    Picture _takenSprite;
    int _diamondsCount = 0;
    /// Tells what the reward is.
    Ref<Node> _extraView;
    Ref<Button> _takeButton;
    Ref<Node> _takenSign;
    Ref<Image> _animatedIcon;
    bool _achieved = false;

    BOOST_DESCRIBE_CLASS(DailyPrizeExtraRewardView, (Component), (RewardType), (),
                         (_icon, _shine, _defaultSprite, _currentSprite, _takenSprite, _diamondsCount, _extraView,
                          _takeButton, _takenSign, _animatedIcon))
};

} // namespace Vorsa
