#include "app/GameTypes.h"
#include "engine/content/TypeRegistry.h"

namespace Vorsa {

void AddProgressionTypes(TypeRegistry& types) {
    types.AddConfig<const Value*>("Config/RouletteSettings");
    types.AddConfig<const Value*>("Config/TaskIcons");
}

} // namespace Vorsa
