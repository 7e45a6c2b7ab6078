/*
 * Stores a 1 under its key the first time the dialog count is reported as 0, and switches its own
 * node off at the start.
 */
#include "location/town/CityTutorialController.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

namespace Vorsa {

void CityTutorialController::OnStart() {
    static constexpr char SeenKey[] = "CAR_TUTORIAL";
    VorsaDialogsContainer::Current().AddCountChangeListener(this, [](int count) {
        if (count == 0 && Context::DataHelper().GetLong(SeenKey) == 0) Context::DataHelper().SetLong(SeenKey, 1);
    });
    GetNode().SetActive(false);
}

} // namespace Vorsa
