#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/TextLayout.h"

#include <array>
#include <memory>
#include <unordered_map>

namespace Vorsa {

/// One character at one size. Lengths are pixels of the bitmap.
struct GlyphKey {
    char32_t code = 0;
    FontWeight weight = FontWeight::ExtraBold;
    int size = 0;
    /// 0 for the character itself, else the width of the stroke around it.
    int outline = 0;
};

/// The game's typeface: the measures of its characters, and their shapes in white. Reached as `PerRun<Fonts>()`.
class Fonts {
public:
    struct Shape {
        Bitmap bitmap;
        /// From the pen to the middle of the bitmap, y up.
        glm::vec2 center{0};
    };

    Fonts();
    ~Fonts();

    /// In font sizes.
    float Advance(FontWeight weight, char32_t code);
    Shape Render(const GlyphKey& key);

private:
    struct Face;
    Face& FaceOf(FontWeight weight);

    std::array<std::unique_ptr<Face>, 2> _faces;
};

} // namespace Vorsa
