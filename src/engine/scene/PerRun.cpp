#include "engine/scene/PerRun.h"

#include <vector>

namespace Vorsa {
namespace {

std::vector<void (*)()>& Releases() {
    static std::vector<void (*)()> releases;
    return releases;
}

} // namespace

RunScope::~RunScope() {
    // A destructor may bring an object that was already released back to life, so the list can grow meanwhile.
    while (!Releases().empty()) {
        const auto release = Releases().back();
        Releases().pop_back();
        release();
    }
}

void RunScope::AtEnd(void (*release)()) { Releases().push_back(release); }

} // namespace Vorsa
