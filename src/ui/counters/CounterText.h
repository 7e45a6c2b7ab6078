#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace Vorsa {

BOOST_DEFINE_ENUM_CLASS(CounterType, BASE, FORMATTED_STRING, FORMATTED_LOCALIZED_STRING, CUSTOM_FORMATTER,
                        LOCALIZED_CUSTOM_FORMATTER)

/// Shows a number in the `LocalizedText` of its node, and lets it run from what is shown to each new target.
template <class Number> class RunningNumber : public Component {
public:
    using Type = CounterType;
    using CompleteHandler = std::function<void()>;
    using CustomFormatter = std::function<std::string(Number)>;

    void SetTargetValue(Number targetValue, bool animated);
    void ChangeTargetValue(Number targetValueChange, bool animated);
    /// Jumps like `SetTargetValue`, but does not arm the complete handler.
    void ApplyTargetValueImmediately(Number targetValue);
    Number TargetValue() const { return _targetValue; }

    void SetDuration(double duration) { _duration = duration; }
    /// Runs once for each target that is set, when it is shown.
    void SetCompleteHandler(CompleteHandler onComplete) { _onComplete = std::move(onComplete); }

    /// These four choose how the number is written, from the next change on.
    void SetFormatString(std::string formatString);
    void SetFormatStringKey(std::string formatStringKey);
    void SetCustomFormatter(CustomFormatter formatter);
    void SetCustomFormatter(std::string formatStringKey, CustomFormatter formatter);

protected:
    virtual void OnValueChanged(Number /*value*/, Number /*previous*/) {}

private:
    void OnFrame() override;
    void Redraw();
    void Write() const;

    /// Seconds that a change takes, unless that would be slower than `_minChangeSpeed` units a second.
    double _duration = 1;
    double _minChangeSpeed = 20;
    Type _type = Type::BASE;
    std::string _formatString;
    std::string _formatStringKey;
    CustomFormatter _customFormatter;

    double _changeSpeed = 0;
    double _currentValue = 0;
    Number _targetValue = 0;
    Number _displayedValue = 0;
    Number _prevDisplayedValue = 0;
    CompleteHandler _onComplete;
    bool _completeHandled = true;
    BOOST_DESCRIBE_CLASS(RunningNumber, (Component), (), (),
                         (_duration, _minChangeSpeed, _type, _formatString, _formatStringKey))
};

/// A running whole number, which can also report each step.
class CounterText : public RunningNumber<int64_t> {
public:
    using ChangeHandler = std::function<void(int64_t value, int64_t change)>;
    void SetChangeHandler(ChangeHandler onValueChanged) { _onValueChanged = std::move(onValueChanged); }

private:
    void OnValueChanged(int64_t value, int64_t previous) override;

    ChangeHandler _onValueChanged;
    BOOST_DESCRIBE_CLASS(CounterText, (RunningNumber<int64_t>), (), (), ())
};

/// A running amount of money.
class DoubleCounterText : public RunningNumber<double> {
    BOOST_DESCRIBE_CLASS(DoubleCounterText, (RunningNumber<double>), (), (), ())
};

extern template class RunningNumber<int64_t>;
extern template class RunningNumber<double>;

} // namespace Vorsa
