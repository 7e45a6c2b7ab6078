#include "app/GameTypes.h"
#include "engine/content/TypeRegistry.h"

namespace Vorsa {

void AddSkyTypes(TypeRegistry& types) { types.Add<>(); }

} // namespace Vorsa
