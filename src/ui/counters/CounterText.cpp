/*
 * Moves a shown number toward its target over frames, or at once. `SetTargetValue` picks a speed,
 * `OnFrame` advances `_currentValue` by it and derives `_displayedValue`, and `Redraw` writes the
 * text, reports the change and, on the target, runs the complete handler. Jumps end in the same
 * `Redraw`, so they report alike. A run is at rest when `_displayedValue` equals `_targetValue`.
 */
#include "ui/counters/CounterText.h"

#include "engine/math/Saturate.h"
#include "engine/scene/Time.h"
#include "ui/localization/LocalizedText.h"

#include <cmath>
#include <stdexcept>

namespace Vorsa {

template <class Number> void RunningNumber<Number>::SetTargetValue(Number targetValue, bool animated) {
    _completeHandled = false;
    // A target that is already shown must jump too: `OnFrame` returns early for it, so the handler
    // armed above would not run.
    if (!animated || targetValue == _displayedValue) {
        ApplyTargetValueImmediately(targetValue);
        return;
    }
    _targetValue = targetValue;
    const double distance = std::abs(static_cast<double>(targetValue) - static_cast<double>(_displayedValue));
    // With the defaults, a distance of 100 gives 100 units a second and lasts one second, while a
    // distance of 5 is raised to 20 a second and lasts a quarter. A new target during a run gets
    // its speed from the number shown at that moment.
    _changeSpeed = std::fmax(_minChangeSpeed, distance / _duration);
}

template <class Number> void RunningNumber<Number>::ChangeTargetValue(Number targetValueChange, bool animated) {
    // Changes build on the target, not on the shown number: with 40 shown on the way to 100,
    // adding 10 aims at 110. Whole numbers take the saturating path because signed overflow is
    // undefined.
    if constexpr (std::integral<Number>)
        SetTargetValue(SaturatingAdd(_targetValue, targetValueChange), animated);
    else
        SetTargetValue(_targetValue + targetValueChange, animated);
}

template <class Number> void RunningNumber<Number>::ApplyTargetValueImmediately(Number targetValue) {
    // Setting all the values to the target leaves `OnFrame` nothing to do. If an interrupted run
    // still has its complete handler armed, this `Redraw` runs it.
    _changeSpeed = 0;
    _currentValue = static_cast<double>(targetValue);
    _targetValue = _displayedValue = targetValue;
    Redraw();
}

template <class Number> void RunningNumber<Number>::SetFormatString(std::string formatString) {
    _type = Type::FORMATTED_STRING;
    _formatString = std::move(formatString);
}

template <class Number> void RunningNumber<Number>::SetFormatStringKey(std::string formatStringKey) {
    _type = Type::FORMATTED_LOCALIZED_STRING;
    _formatStringKey = std::move(formatStringKey);
}

template <class Number> void RunningNumber<Number>::SetCustomFormatter(CustomFormatter formatter) {
    _type = Type::CUSTOM_FORMATTER;
    _customFormatter = std::move(formatter);
}

template <class Number>
void RunningNumber<Number>::SetCustomFormatter(std::string formatStringKey, CustomFormatter formatter) {
    _type = Type::LOCALIZED_CUSTOM_FORMATTER;
    _formatStringKey = std::move(formatStringKey);
    _customFormatter = std::move(formatter);
}

template <class Number> void RunningNumber<Number>::OnFrame() {
    if (_displayedValue == _targetValue) return;
    const auto target = static_cast<double>(_targetValue);
    const double step = _changeSpeed * Time::Delta();
    // Unlike min and max, these end on the target when an infinite step makes the sum undefined.
    _currentValue = _displayedValue < _targetValue ? std::fmin(_currentValue + step, target)
                                                   : std::fmax(_currentValue - step, target);
    // The fraction stays in `_currentValue`, so steps smaller than one add up over frames. On
    // arrival the target itself is copied, because a double cannot hold every large integer:
    // 9007199254740993 would come back as 9007199254740992.
    if constexpr (std::integral<Number>)
        _displayedValue = _currentValue == target ? _targetValue : SaturateCast<Number>(_currentValue);
    else
        _displayedValue = _currentValue;
    Redraw();
}

template <class Number> void RunningNumber<Number>::Redraw() {
    Write();
    // The previous value is replaced before the call, so a handler that sets another target
    // compares against the right number.
    if (const Number previous = std::exchange(_prevDisplayedValue, _displayedValue); previous != _displayedValue)
        OnValueChanged(_displayedValue, previous);
    // The flag is set before the handler runs, so a handler that sets a new target arms it afresh.
    if (_displayedValue != _targetValue || std::exchange(_completeHandled, true)) return;
    // A copy, because the handler may replace itself.
    if (const CompleteHandler handler = _onComplete) handler();
}

template <class Number> void RunningNumber<Number>::Write() const {
    auto& text = GetNode().template Require<LocalizedText>();
    switch (_type) {
    case Type::BASE: return text.SetExactText(TextArgument(_displayedValue).ToText());
    case Type::FORMATTED_STRING: return text.SetExactText(FillPattern(_formatString, {_displayedValue}));
    case Type::FORMATTED_LOCALIZED_STRING: return text.SetText(_formatStringKey, {_displayedValue});
    case Type::CUSTOM_FORMATTER: return text.SetExactText(_customFormatter(_displayedValue));
    case Type::LOCALIZED_CUSTOM_FORMATTER: return text.SetText(_formatStringKey, {_customFormatter(_displayedValue)});
    }
    // Each case returns, so this is reached just for a value outside the enum.
    throw std::out_of_range("unknown counter type");
}

void CounterText::OnValueChanged(int64_t value, int64_t previous) {
    // The change is signed: going from 10 to 7 reports -3.
    if (_onValueChanged) _onValueChanged(value, SaturatingSubtract(value, previous));
}

// The member bodies live in this source, so the header's `extern template` lines rely on these
// two. Another number type needs its own line here.
template class RunningNumber<int64_t>;
template class RunningNumber<double>;

} // namespace Vorsa
