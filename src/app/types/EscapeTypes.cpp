#include "app/GameTypes.h"
#include "engine/content/TypeRegistry.h"

namespace Vorsa {

void AddEscapeTypes(TypeRegistry& types) { types.Add<>(); }

} // namespace Vorsa
