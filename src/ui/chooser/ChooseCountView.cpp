/*
 * Keeps a count between two bounds and shows it with its result. Setup, the buttons and typed
 * input all go through SetCount, which clamps, updates the texts and then raises OnCountChanged,
 * even if the count came out the same.
 */
#include "ui/chooser/ChooseCountView.h"

#include "core/util/MathA.h"
#include "engine/math/Saturate.h"
#include "engine/ui/Button.h"
#include "ui/localization/LocalizedText.h"

#include <spdlog/spdlog.h>

namespace Vorsa {

void ChooseCountView::OnStart() {
    _lessButton->Clicked.Add(this, &ChooseCountView::Less);
    _moreButton->Clicked.Add(this, &ChooseCountView::More);
}

void ChooseCountView::Setup(float rate, int64_t min, int64_t max, ResultValueCalculator calculator) {
    _rate = rate;
    if (_rateText) _rateText->SetText(_rateTextKey, {rate});
    _minCount = min;
    _maxCount = max;
    _calcResultValue = std::move(calculator);
    // Last, because it needs the bounds, the rate and the calculator set above.
    SetCount(max);
}

void ChooseCountView::SetCount(int64_t count) {
    _count = MathA::Clamp(count, _minCount, _maxCount);
    UpdateView();
    OnCountChanged(_count, _rate);
}

void ChooseCountView::More() { SetCount(SaturatingAdd(_count, StepAt(_count))); }

// The step is that of the number below, so that less undoes more: 9, 10, 20 and back.
void ChooseCountView::Less() { SetCount(SaturatingSubtract(_count, StepAt(SaturatingSubtract(_count, 1)))); }

// Without a fixed ChangeStep this is the largest power of ten not above the count, from 1 up to
// 100'000'000: 250 gives 100, and 0 or less gives 1.
int64_t ChooseCountView::StepAt(int64_t count) const {
    if (ChangeStep != 0) return ChangeStep;
    constexpr int64_t LargestStep = 100'000'000;
    int64_t step = 1;
    while (step < LargestStep && count >= step * 10) step *= 10;
    return step;
}

void ChooseCountView::UpdateView() {
    if (_countTextKey.empty())
        _countText->SetText("{0:0}", {std::to_string(_count)});
    else
        _countText->SetText(_countTextKey, {_count});

    // A rate of 1.5 and a count of 3 make 4.5, which becomes 5.
    const int64_t product = MathA::Ceil(_rate * static_cast<float>(_count));
    spdlog::debug("[CCV] UpdateView : {} {} {} {}", _count, static_cast<bool>(_resultValueText), !_calcResultValue,
                  product);
    if (_resultValueText)
        _resultValueText->SetText(_resultTextKey, {_calcResultValue ? _calcResultValue(_count, _rate) : product});
}

} // namespace Vorsa
