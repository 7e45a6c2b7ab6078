#include "app/GameTypes.h"
#include "engine/content/TypeRegistry.h"

namespace Vorsa {

void AddCoreTypes(TypeRegistry& types) { types.Add<>(); }

} // namespace Vorsa
