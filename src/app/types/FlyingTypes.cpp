#include "app/GameTypes.h"
#include "engine/content/TypeRegistry.h"

namespace Vorsa {

void AddFlyingTypes(TypeRegistry& types) { types.Add<>(); }

} // namespace Vorsa
