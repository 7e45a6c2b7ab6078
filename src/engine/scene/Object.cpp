/*
 * Gives each object a small counted record that outlives it while handles remain, so they can
 * still ask whether it exists.
 */
#include "engine/scene/Object.h"

#include "engine/scene/TypeName.h"

namespace Vorsa {

void Lifetime::Release() {
    if (--_record->holders == 0) delete _record;
}

Object::Object() { _lifetime._record = new Lifetime::Record; }

Object::~Object() { EndLifetime(); }

std::string Object::DebugName() const { return TypeName(typeid(*this)); }

} // namespace Vorsa
