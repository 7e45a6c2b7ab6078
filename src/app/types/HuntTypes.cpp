#include "app/GameTypes.h"
#include "engine/content/TypeRegistry.h"

namespace Vorsa {

void AddHuntTypes(TypeRegistry& types) { types.Add<>(); }

} // namespace Vorsa
