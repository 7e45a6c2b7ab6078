/*
 * Fetches the project settings through the config cache; a layer's text is tried as a name before
 * a number.
 */
#include "engine/content/Project.h"

#include "engine/content/Read.h"

namespace Vorsa {

const Project& Project::Current() { return LoadConfig<Project>("Config/Project"); }

int Project::ReadLayer(const Value& value) {
    const auto& layers = Current().layers;
    const auto named = layers.find(value.AsText());
    return named != layers.end() ? named->second : ReadAs<int>(value);
}

} // namespace Vorsa
