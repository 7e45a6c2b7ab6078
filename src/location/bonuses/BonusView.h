#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

class BonusesController;
class CountdownTimer;
class Label;

/// The badge in a location that shows, while any bonus or boost runs, their sum and the time until the first ends.
class BonusView : public Component {
public:
    /// Without a controller the badge is hidden.
    void UpdateView(const BonusesController* controller);

private:
    Ref<Node> _bonusRenderer;
    Ref<Label> _ratioText;
    Ref<CountdownTimer> _timer;
    BOOST_DESCRIBE_CLASS(BonusView, (Component), (), (), (_bonusRenderer, _ratioText, _timer))
};

} // namespace Vorsa
