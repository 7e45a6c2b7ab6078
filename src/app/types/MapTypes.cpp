#include "app/GameTypes.h"
#include "engine/content/TypeRegistry.h"

namespace Vorsa {

void AddMapTypes(TypeRegistry& types) { types.Add<>(); }

} // namespace Vorsa
