/*
 * Draws the run when the dialog starts, and turns a press on the due day into a prize dialog.
 * ShowRun first brings the stored run up to date and then derives the strip, the progress bar, the
 * countdown and the extra rewards from it. Collect passes on the callback that advances the run
 * and hides this dialog instead of redrawing it.
 */
#include "progression/daily/DailyPrizesDialog.h"

#include "core/Context.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/util/Now.h"
#include "engine/render/Label.h"
#include "engine/scene/Find.h"
#include "progression/daily/DailyPrizeExtraRewardView.h"
#include "progression/daily/DailyPrizeListItemView.h"
#include "progression/daily/DailyPrizeUtils.h"
#include "progression/daily/DailyPrizesSetup.h"
#include "ui/counters/CountdownTimer.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/VorsaDialogsContainer.h"
#include "ui/localization/LocaleHelper.h"
#include "ui/widgets/CustomUiSlider.h"

#include <algorithm>

namespace Vorsa {

void DailyPrizesDialog::OnStart() {
    Dialog::OnStart();
    ShowRun();
}

void DailyPrizesDialog::ShowRun() {
    DailyPrizeUtils::UpdatePrizeTimes();
    _runDay = DailyPrizeUtils::GetPrizeDay();
    // Folds the run onto the strip: day 7 gives 6 % 7 + 1 = 7, and day 8 gives 7 % 7 + 1 = 1.
    const int stripDay = static_cast<int>((_runDay - 1) % DAYS_IN_ROW) + 1;

    // Null when no prize is due, and also when the setup has no item for this day; both show the
    // countdown.
    const DailyPrizeItem* actual = FindActualItem(stripDay);
    _waitView->SetActive(!actual);
    if (!actual) _countdown->StartCountdown(UtcNow(), DailyPrizeUtils::GetTicksToNextPrize());

    _dayText->SetText(std::to_string(_runDay) + Context::LocaleHelper().GetText("COMMON_DAY_SHORT"));
    // Without the cast this would be an integer division, giving 0 until day 35. Day 7 gives 0.2.
    _progressBar->SetValue(static_cast<float>(_runDay) / DailyPrizeUtils::MAX_DAYS);
    SetupStrip(stripDay, actual);
    for (const auto& extra : _extraViews) extra->Setup(_runDay >= extra->Day());
}

const DailyPrizeItem* DailyPrizesDialog::FindActualItem(int stripDay) const {
    const auto& items = _dailyPrizesSetup->PrizeItems;
    const auto item = std::ranges::find(items, stripDay, &DailyPrizeItem::Day);
    return DailyPrizeUtils::HasPrize() && item != items.end() ? &*item : nullptr;
}

void DailyPrizesDialog::SetupStrip(int stripDay, const DailyPrizeItem* actual) {
    for (size_t i = 0; i < _dayViews.size(); ++i) {
        // Views and items are paired by index, and `at` throws if the setup has fewer items than
        // there are views.
        const DailyPrizeItem& item = _dailyPrizesSetup->PrizeItems.at(i);
        // The due item is recognised by its address, so `actual` must point into this same list
        // and not to a copy.
        _dayViews[i]->Setup(item, item.Day, item.Day < stripDay, &item == actual,
                            [this](const DailyPrizeItem& taken) { Collect(taken); });
    }
}

void DailyPrizesDialog::Collect(const DailyPrizeItem& item) {
    // The last prize ends the run, and with it whatever extra reward has not been taken.
    if (_runDay == DailyPrizeUtils::MAX_DAYS)
        for (const auto& extra : _extraViews) extra->Take();

    // The run moves on in the callback, not here, so a press alone does not use up the day.
    Find<VorsaDialogsContainer>()->ShowGetPrizeDialog("GetDailyPrizeDialog_title", "ok", item,
                                                      DailyPrizeUtils::OnPrizeCollected, true);
    Messenger::Broadcast(MessageKeys::DailyPrizeCollected, Bundle().Set(MessageKeys::DailyPrizeValue, item));
    Hide();
}

} // namespace Vorsa
