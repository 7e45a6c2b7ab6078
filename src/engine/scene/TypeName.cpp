/*
 * Shortens a demangled type name to its last part.
 */
#include "engine/scene/TypeName.h"

#include <boost/core/demangle.hpp>

namespace Vorsa {

std::string TypeName(const std::type_info& type) {
    const std::string full = boost::core::demangle(type.name());
    // Searches back from the first '<', so colons inside template arguments do not count:
    // "A::Box<B::C>" gives "Box<B::C>".
    const size_t colon = full.rfind(':', full.find('<'));
    return colon == std::string::npos ? full : full.substr(colon + 1);
}

} // namespace Vorsa
