#include "app/GameTypes.h"
#include "engine/content/TypeRegistry.h"

namespace Vorsa {

void AddStoryTypes(TypeRegistry& types) { types.Add<>(); }

} // namespace Vorsa
