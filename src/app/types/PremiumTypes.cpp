/*
 * Registers the characters of the premium rooms, two to a call, and `ExtraView` by itself. The
 * characters are declared in four shared headers, split by robbers and partners rather than by
 * pair, so the two halves of a call may lie in different headers.
 */
#include "app/GameTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/figure/Figure.h"
#include "location/premium/DeliveryRobbers.h"
#include "location/premium/ExtraView.h"
#include "location/premium/ImmovablePartners.h"
#include "location/premium/MiningRobbers.h"
#include "location/premium/MovablePartners.h"

namespace Vorsa {

void AddPremiumTypes(TypeRegistry& types) {
    // The pairs only help the reader, since other lists pass many types in one call.
    types.Add<PremiumSinceController, AlcoholRobberController>();
    types.Add<MoneyRobberController, MoneyManController>();
    types.Add<GunRobberController, ManGunController>();
    types.Add<BoxinRobberController, PremiumBoxersController>();
    types.Add<RoomRobberController, PremiumHostageController>();
    types.Add<NinjaRobberController, SafeCrackerController>();
    types.Add<BrothelRobberController, BrothelAccompliceController>();
    types.Add<CellarRobberController, SawerRobberController>();
    types.Add<DealerRobberController, ByerPremiumController>();
    types.Add<LaboratoryRobberController, PremiumChemistController>();
    types.Add<ExtraView>();
}

} // namespace Vorsa
