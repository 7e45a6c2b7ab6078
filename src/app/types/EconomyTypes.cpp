#include "app/GameTypes.h"
#include "engine/content/TypeRegistry.h"

namespace Vorsa {

void AddEconomyTypes(TypeRegistry& types) { types.Add<>(); }

} // namespace Vorsa
