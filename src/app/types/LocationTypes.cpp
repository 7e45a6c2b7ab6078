/*
 * Registers what acts and stands in a location: its controller, the workplaces, the workers and
 * the scenery. Views for buying and upgrading a workplace are included here but registered by
 * `AddLocationInterfaceTypes`, and `ActiveX2Controller` by `AddEconomyTypes`.
 */
#include "app/GameTypes.h"
#include "economy/income/ActiveX2Controller.h"
#include "economy/setup/WorkplacesViewSetup.h"
#include "engine/content/TypeRegistry.h"
#include "engine/figure/Animator.h"
#include "engine/figure/Figure.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Particles.h"
#include "engine/ui/Group.h"
#include "location/LocationController.h"
#include "location/buying/BuyWorkplaceView.h"
#include "location/managers/ManagerView.h"
#include "location/scenery/BackgroundController.h"
#include "location/scenery/BankBlockedFloorsController.h"
#include "location/scenery/BankFloorView.h"
#include "location/scenery/CityBackgroundController.h"
#include "location/scenery/CityBuildingController.h"
#include "location/scenery/CrewMember.h"
#include "location/scenery/DeliveryEffect.h"
#include "location/scenery/FloorView.h"
#include "location/scenery/ScrollSurface.h"
#include "location/scenery/StairsView.h"
#include "location/scenery/VictimView.h"
#include "location/scenery/VillageStreetView.h"
#include "location/upgrades/UpgradeWorkplaceView.h"
#include "location/workers/BankRobberController.h"
#include "location/workers/CollectorController.h"
#include "location/workers/DeliveryManController.h"
#include "location/workers/ShopBagHelper.h"
#include "location/workplaces/CollectingController.h"
#include "location/workplaces/DeliveringController.h"
#include "location/workplaces/RobberyController.h"
#include "ui/widgets/Tint2DButton.h"

namespace Vorsa {

void AddLocationTypes(TypeRegistry& types) {
    types.Add<LocationController, RobberyController, CollectingController, DeliveringController, ManagerView>();
    // `RobberController` and `BankRobberController` are both named because one entry never brings
    // in another: a template cannot find out which classes derive from its argument.
    types.Add<RobberController, BankRobberController, CollectorController, DeliveryManController, ShopBagHelper>();

    // `CameraController` and `ParallaxLayers` have no header of their own name, so look for them
    // in the scenery headers. The background types are separate entries for the same reason as the
    // robbers above.
    types.Add<CameraController, ScrollSurface, BackgroundController, CityBackgroundController, ParallaxLayers>();
    types.Add<FloorView, VillageStreetView, BankFloorView, VictimView, CrewMember, DeliveryEffect>();
    types.Add<CityBuildingController, StairsView, BankBlockedFloorsController>();
}

} // namespace Vorsa
