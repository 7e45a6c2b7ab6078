/*
 * Runs the type lists one after another, in the order written, against the current run's registry.
 */
#include "app/GameTypes.h"

#include "engine/content/TypeRegistry.h"

namespace Vorsa {

void RegisterGameTypes() {
    // Each entry must keep the signature `void(TypeRegistry&)`, or `auto` cannot be deduced.
    for (const auto add :
         {AddCoreTypes, AddInterfaceTypes, AddEconomyTypes, AddLocationTypes, AddLocationInterfaceTypes,
          AddPremiumTypes, AddSkyTypes, AddMapTypes, AddProgressionTypes, AddStoryTypes, AddHuntTypes, AddRunnerTypes,
          AddFlyingTypes, AddEscapeTypes, AddTestingTypes})
        add(PerRun<TypeRegistry>());
}

} // namespace Vorsa
