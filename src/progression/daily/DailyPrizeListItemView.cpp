/*
 * Fills one cell of the strip from flags its caller has worked out, and hands a press on the
 * button back through the callback.
 */
#include "progression/daily/DailyPrizeListItemView.h"

#include "core/Context.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "progression/daily/DailyPrizesSetup.h"
#include "progression/prizes/PrizesView.h"
#include "ui/localization/LocaleHelper.h"

namespace Vorsa {

void DailyPrizeListItemView::Setup(const DailyPrizeItem& item, int day, bool taken, bool actual,
                                   std::function<void(const DailyPrizeItem&)> onTake) {
    _highlight->SetActive(actual);
    _takenBlackout->SetActive(taken);
    _takeButton->GetNode().SetActive(actual);
    _dayText->SetText(Context::LocaleHelper().GetText("COMMON_DAY_LONG") + std::to_string(day));
    _prizesView->Setup(item);
    // The handler keeps its own callback but only a reference to the item, so the list holding the
    // item must not be reallocated meanwhile.
    if (actual) _takeButton->Clicked.Add(this, [&item, onTake = std::move(onTake)] { onTake(item); });
}

} // namespace Vorsa
