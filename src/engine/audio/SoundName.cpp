/*
 * Reads a clip name from content; a none value becomes an empty name, which skips the library
 * check.
 */
#include "engine/audio/SoundName.h"

#include "engine/audio/Audio.h"
#include "engine/content/Value.h"

namespace Vorsa {

void Read(const Value& value, SoundName& out, Node*) {
    out.name = value.IsNone() ? "" : value.AsText();
    if (out && !Audio::Current().Clips().Has(out.name)) value.Fail("unknown sound '" + out.name + "'");
}

} // namespace Vorsa
