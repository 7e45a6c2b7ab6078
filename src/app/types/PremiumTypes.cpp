#include "app/GameTypes.h"
#include "engine/content/TypeRegistry.h"

namespace Vorsa {

void AddPremiumTypes(TypeRegistry& types) { types.Add<>(); }

} // namespace Vorsa
