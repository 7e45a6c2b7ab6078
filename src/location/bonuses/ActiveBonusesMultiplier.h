#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

class BonusesController;
class CountdownTimer;
class Label;
struct Bonus;

/// The strip in the bonuses dialog with the total multiplier and the time until it first changes.
class ActiveBonusesMultiplierView : public Component {
public:
    void UpdateView(int64_t multiplier);
    void UpdateTimer(const Bonus& bonus);

private:
    Ref<Label> _valueText;
    Ref<CountdownTimer> _timer;
    BOOST_DESCRIBE_CLASS(ActiveBonusesMultiplierView, (Component), (), (), (_valueText, _timer))
};

/// Keeps the strip up to date, and hides it while nothing runs; so it must sit on another node than the strip.
class ActiveBonusesMultiplier : public Component {
public:
    void Setup(BonusesController& controller);
    void UpdateValues();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Ref<ActiveBonusesMultiplierView> _bonusView;
    Ref<BonusesController> _bonusesController;
    BOOST_DESCRIBE_CLASS(ActiveBonusesMultiplier, (Component), (), (), (_bonusView))
};

} // namespace Vorsa
