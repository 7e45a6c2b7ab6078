#pragma once

namespace Vorsa {

class TypeRegistry;

/// Adds every component and configuration type of the game to the run's `TypeRegistry`.
void RegisterGameTypes();

// The lists, one to a file in types/, so that a changed header recompiles only its own.
void AddCoreTypes(TypeRegistry& types);
void AddInterfaceTypes(TypeRegistry& types);
void AddEconomyTypes(TypeRegistry& types);
void AddLocationTypes(TypeRegistry& types);
void AddLocationInterfaceTypes(TypeRegistry& types);
void AddPremiumTypes(TypeRegistry& types);
void AddSkyTypes(TypeRegistry& types);
void AddMapTypes(TypeRegistry& types);
void AddProgressionTypes(TypeRegistry& types);
void AddStoryTypes(TypeRegistry& types);
void AddHuntTypes(TypeRegistry& types);
void AddRunnerTypes(TypeRegistry& types);
void AddFlyingTypes(TypeRegistry& types);
void AddEscapeTypes(TypeRegistry& types);
void AddTestingTypes(TypeRegistry& types);

} // namespace Vorsa
