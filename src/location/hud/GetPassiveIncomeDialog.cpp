/*
 * Shows the length of an absence and its earnings, and hands the amount to one of two handlers.
 * Setup stores everything that the callbacks later pass on, so it has to supply both handlers
 * before a button is clicked.
 */
#include "location/hud/GetPassiveIncomeDialog.h"

#include "core/text/LargeNumber.h"
#include "engine/ui/Button.h"
#include "platform/Clock.h"
#include "ui/localization/LocalizedText.h"

#include <spdlog/spdlog.h>

namespace Vorsa {

namespace {

// The comparisons are strict, so exactly one day reads as 24 hours and 0 minutes, and exactly one
// hour as 60 minutes and 0 seconds. A span of 90 minutes gives 1 and 30.
void ShowDuration(LocalizedText& text, int64_t ticks) {
    const int64_t minutes = ticks % TicksPerHour / TicksPerMinute;
    if (ticks > TicksPerDay)
        text.SetText("GetPassiveIncomeDialog_duration_format_dd_hh_mm",
                     {ticks / TicksPerDay, ticks % TicksPerDay / TicksPerHour, minutes});
    else if (ticks > TicksPerHour)
        text.SetText("GetPassiveIncomeDialog_duration_format_hh_mm", {ticks / TicksPerHour, minutes});
    else
        text.SetText("GetPassiveIncomeDialog_duration_format_mm_ss",
                     {ticks / TicksPerMinute, ticks % TicksPerMinute / TicksPerSecond});
}

} // namespace

void GetPassiveIncomeDialog::Setup(int64_t duration, double moneyCount, CollectHandler onRegularCollectClicked,
                                   CollectHandler onX2CollectClicked) {
    _duration = duration;
    _moneyCount = moneyCount;
    _onRegularCollectClicked = std::move(onRegularCollectClicked);
    _onX2CollectClicked = std::move(onX2CollectClicked);
    ShowDuration(*_durationText, duration);
    _moneyText->SetExactText(_paysMoney ? LargeNumber::ToStringWithDollarChar(moneyCount)
                                        : LargeNumber::ToString(moneyCount));
}

void GetPassiveIncomeDialog::OnStart() {
    Dialog::OnStart();
    _regularCollectButton->Clicked.Add(this, [this] { _onRegularCollectClicked(*this, _duration, _moneyCount); });
    _x2CollectButton->Clicked.Add(this, [this] {
        spdlog::info("[GetPassiveIncomeDialog] _x2CollectButton.onClick : callback");
        // Passes the same amount as the regular button; the doubling is left to the handler.
        _onX2CollectClicked(*this, _duration, _moneyCount);
    });
}

void GetPassiveIncomeDialog::OnPause(bool paused) {
    // Only going into the background collects; coming back does nothing.
    if (paused) CollectReward();
}

void GetPassiveIncomeDialog::CollectReward() {
    // A pause or a quit can arrive before Setup has given a handler, hence the check.
    if (_onRegularCollectClicked) _onRegularCollectClicked(*this, 0, _moneyCount);
    Hide();
}

} // namespace Vorsa
