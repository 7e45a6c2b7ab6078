#include "app/GameTypes.h"
#include "engine/content/TypeRegistry.h"

namespace Vorsa {

void AddInterfaceTypes(TypeRegistry& types) { types.Add<>(); }

} // namespace Vorsa
