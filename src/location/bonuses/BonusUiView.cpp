/*
 * Fills the widgets of a bonus either from a Bonus record or from a catalogue entry, which may be
 * given by its number. Durations go through ShowDuration, except in an active view set up from a
 * record, which runs a countdown instead. The small variant sets nothing but the picture.
 */
#include "location/bonuses/BonusUiView.h"

#include "economy/setup/BonusesSetup.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "ui/counters/CountdownTimer.h"
#include "ui/localization/LocalizedText.h"

#include <algorithm>

namespace Vorsa {

namespace {

// A number outside the catalogue throws; a negative one does too, as the cast turns it into a huge
// index.
const BonusData& Entry(const BonusesSetup& setup, int number) {
    return setup.BonusesData.at(static_cast<size_t>(number));
}

// A bonus without a catalogue entry gets an empty picture instead of failing.
Picture PictureOf(const BonusesSetup& setup, const Bonus& bonus) {
    const BonusData* data = setup.TryGetBonusView(bonus);
    return data ? data->BonusImage : Picture();
}

} // namespace

void BonusUiView::Setup(const Bonus& bonus) {
    if (_fillingImage) _fillingImage->picture = PictureOf(*_bonusesSetup, bonus);
    // A speed ratio of 1.5 and a capacity ratio of 2 show as x3.
    if (_valueText)
        _valueText->SetText(FillPattern("x{0}", {bonus.SpeedRatio * static_cast<float>(bonus.CapacityRatio)}));
    if (_isActiveUI)
        _countdownTimer->StartCountdown(bonus.StartTime, bonus.Duration);
    else
        ShowDuration(bonus.Duration);
}

void BonusUiView::Setup(const BonusData& data) {
    if (_fillingImage) _fillingImage->picture = data.BonusImage;
    if (_valueText) _valueText->SetText(FillPattern("x{0}", {data.WholeRatio()}));
    ShowDuration(data.DurationTics());
}

void BonusUiView::Setup(int number) { Setup(Entry(*_bonusesSetup, number)); }

void BonusUiView::Setup(int number, int64_t durationDivider) {
    // A divider of 4 turns 10 minutes into 2 minutes 30 seconds.
    ShowDuration(Entry(*_bonusesSetup, number).DurationTics() / (durationDivider != 0 ? durationDivider : 1));
}

// 150 seconds give 2 and 30 in the longer format, and 120 seconds give just 2 in the shorter one.
// Fractions of a second are dropped.
void BonusUiView::ShowDuration(int64_t ticks) {
    if (!_durationText) return;
    const int64_t minutes = ticks / TicksPerMinute;
    if (const int64_t seconds = ticks % TicksPerMinute / TicksPerSecond; seconds != 0)
        _durationText->SetText("BonusesDialog_bonus_duration_format_mm_ss", {minutes, seconds});
    else
        _durationText->SetText("BonusesDialog_bonus_duration_format_mm", {minutes});
}

void BonusUiViewSmall::Setup(const Bonus& bonus) { _backImage->picture = PictureOf(*_bonusesSetup, bonus); }

void BonusUiViewSmall::Setup(const BonusData& data) { _backImage->picture = data.BonusImage; }

void BonusUiViewSmall::Setup(int number) { Setup(Entry(*_bonusesSetup, number)); }

void BonusUiViewSmall::Setup(int number, int64_t /*durationDivider*/) {
    // With 5 entries, 9 becomes 4 and -2 becomes 0. The divider has no effect, since no duration
    // is shown here.
    Setup(std::max(0, std::min(number, static_cast<int>(_bonusesSetup->BonusesData.size()) - 1)));
}

} // namespace Vorsa
