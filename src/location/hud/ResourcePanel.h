#pragma once

#include "engine/content/Config.h"
#include "engine/scene/Component.h"

namespace Vorsa {

class Bundle;
class CounterText;
class DoubleCounterText;
class LocationDataContainer;

/// The counters of income, money and diamonds. They take the true balances when it is enabled and then follow the
/// changes, each after the delay that its message names; a change with a negative delay is not shown.
class ResourcePanel : public Component {
public:
    void UpdateIncomeValue(bool animated);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnIncomeChanged() { UpdateIncomeValue(true); }

private:
    void OnMoneyChanged(const Bundle& bundle);
    void OnDiamondsChanged(const Bundle& bundle);
    void AfterDelay(const Bundle& bundle, std::function<void()> change);

    Config<LocationDataContainer> _locationDataContainer;
    /// Optional.
    Ref<DoubleCounterText> _incomeText;
    Ref<DoubleCounterText> _moneyText;
    Ref<CounterText> _diamondsText;
    BOOST_DESCRIBE_CLASS(ResourcePanel, (Component), (), (),
                         (_locationDataContainer, _incomeText, _moneyText, _diamondsText))
};

} // namespace Vorsa
