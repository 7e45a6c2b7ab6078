/*
 * Asks the atlas for the region of each set picture, and paints nothing.
 */
#include "engine/render/Prefetch.h"

#include "engine/render/Atlas.h"
#include "engine/scene/PerRun.h"

namespace Vorsa {

void Prefetch::Draw(Painter&) {
    for (const Picture picture : pictures)
        if (picture) PerRun<Atlas>().RegionOf(picture, false);
}

} // namespace Vorsa
