#include "app/GameTypes.h"
#include "engine/content/TypeRegistry.h"

namespace Vorsa {

void AddProgressionTypes(TypeRegistry& types) { types.Add<>(); }

} // namespace Vorsa
