#include "app/GameTypes.h"
#include "engine/content/TypeRegistry.h"

namespace Vorsa {

void AddTestingTypes(TypeRegistry& types) { types.Add<>(); }

} // namespace Vorsa
