#include "app/GameTypes.h"
#include "engine/content/TypeRegistry.h"
#include "ui/dialogs/Dialog.h"

namespace Vorsa {

void AddInterfaceTypes(TypeRegistry& types) { types.Add<Dialog>(); }

} // namespace Vorsa
