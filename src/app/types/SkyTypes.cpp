/*
 * Hands the types of the police drones and the helicopter to the caller's type registry in a
 * single list.
 */
#include "app/GameTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Particles.h"
#include "location/sky/HelicopterController.h"
#include "location/sky/PoliceDrone.h"
#include "location/sky/PoliceDronesController.h"
#include "location/sky/PoliceDronesUIController.h"

namespace Vorsa {

void AddSkyTypes(TypeRegistry& types) {
    // `PoliceDroneUIMessage` is the only one without its own header.
    types.Add<PoliceDronesController, PoliceDrone, PoliceDronesUIController, PoliceDroneUIMessage,
              HelicopterController>();
}

} // namespace Vorsa
