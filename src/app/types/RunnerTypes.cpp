#include "app/GameTypes.h"
#include "engine/content/TypeRegistry.h"

namespace Vorsa {

void AddRunnerTypes(TypeRegistry& types) { types.Add<>(); }

} // namespace Vorsa
