/*
 * Picks one of the location's worker name keys at random.
 */
#include "economy/setup/WorkplacesViewSetup.h"

#include "engine/scene/Random.h"

namespace Vorsa {

const std::string& WorkplacesViewSetup::RandomWorkerNameKey() const { return Random::Pick(_workerNameKeys); }

} // namespace Vorsa
