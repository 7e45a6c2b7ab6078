#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace Vorsa {

class Button;
class Label;
class PrizesView;
struct DailyPrizeItem;

/// One day of the calendar's strip.
class DailyPrizeListItemView : public Component {
public:
    /// `actual` marks the prize that can be taken now. The item must outlive the view.
    void Setup(const DailyPrizeItem& item, int day, bool taken, bool actual,
               std::function<void(const DailyPrizeItem&)> onTake);

private:
    Ref<Label> _dayText;
    Ref<Node> _highlight;
    Ref<Node> _takenBlackout;
    Ref<Button> _takeButton;
    /// Only pictures the prize; the prize dialog grants it.
    Ref<PrizesView> _prizesView;
    BOOST_DESCRIBE_CLASS(DailyPrizeListItemView, (Component), (), (),
                         (_dayText, _highlight, _takenBlackout, _takeButton, _prizesView))
};

} // namespace Vorsa
