#include "app/GameTypes.h"
#include "engine/content/TypeRegistry.h"

namespace Vorsa {

void AddLocationTypes(TypeRegistry& types) { types.Add<>(); }

} // namespace Vorsa
