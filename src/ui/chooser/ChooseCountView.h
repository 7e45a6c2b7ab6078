#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Vorsa {

class Button;
class LocalizedText;

/// Lets the player choose a whole number within bounds, and shows what it comes to at a rate.
class ChooseCountView : public Component {
public:
    using ResultValueCalculator = std::function<int64_t(int64_t count, float rate)>;

    /// Starts at the maximum. Without a calculator the result is the count times the rate, rounded up.
    void Setup(float rate, int64_t min, int64_t max, ResultValueCalculator calculator = {});
    /// Keeps it within the bounds.
    void SetCount(int64_t count);
    void More();
    void Less();

    int64_t Count() const { return _count; }
    float Rate() const { return _rate; }

    Event<int64_t, float> OnCountChanged;
    /// 0 steps by the count's order of magnitude.
    int64_t ChangeStep = 0;
    std::string _countTextKey;
    std::string _rateTextKey;
    std::string _resultTextKey;

protected:
    void OnStart() override;
    virtual void UpdateView();

    Ref<LocalizedText> _countText;

private:
    int64_t StepAt(int64_t count) const;

    Ref<Button> _lessButton;
    Ref<Button> _moreButton;
    /// Both optional.
    Ref<LocalizedText> _rateText;
    Ref<LocalizedText> _resultValueText;

    int64_t _count = 0;
    int64_t _minCount = 0;
    int64_t _maxCount = 0;
    float _rate = 0;
    ResultValueCalculator _calcResultValue;
    BOOST_DESCRIBE_CLASS(ChooseCountView, (Component), (ChangeStep, _countTextKey, _rateTextKey, _resultTextKey),
                         (_countText), (_lessButton, _moreButton, _rateText, _resultValueText))
};

} // namespace Vorsa
