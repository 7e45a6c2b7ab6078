/*
 * Switches its own node off at start while the stored flag is still 0.
 */
#include "progression/daily/DailyPrizesButtonController.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"

namespace Vorsa {

void DailyPrizesButtonController::OnStart() {
    if (Context::DataHelper().GetLong(SHOWN_FIRST_TIME_RATE_APP) == 0) GetNode().SetActive(false);
}

} // namespace Vorsa
