#include "app/GameTypes.h"
#include "engine/content/TypeRegistry.h"

namespace Vorsa {

void AddLocationInterfaceTypes(TypeRegistry& types) { types.Add<>(); }

} // namespace Vorsa
