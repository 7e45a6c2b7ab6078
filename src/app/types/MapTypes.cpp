#include "app/GameTypes.h"
#include "engine/content/TypeRegistry.h"
#include "location/map/LoadSceneButton.h"
#include "location/map/LocationButton.h"

namespace Vorsa {

void AddMapTypes(TypeRegistry& types) { types.Add<LocationButton, LoadSceneButton>(); }

} // namespace Vorsa
