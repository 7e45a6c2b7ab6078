/*
 * Measures and draws single characters with SDL_ttf, opening each weight's font when it is first
 * asked for. Advances are kept per character as shares of the font size, while each `Render` draws
 * anew. A font that cannot be opened throws; a character without ink gives an empty bitmap.
 */
#include "engine/render/Fonts.h"

#include "engine/content/ContentLibrary.h"
#include "engine/scene/Errors.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace Vorsa {
namespace {

// Advances come in whole pixels, so a large size keeps the rounding small: one pixel is 0.0025 of
// the font size.
constexpr int MeasuringSize = 400;
/// The typeface's own space is so narrow that outlines close it.
constexpr float SpaceStretch = 1.35f;
// Indexed by the value of `FontWeight`, so the order must match.
constexpr std::array<const char*, 2> Files{"Manrope-SemiBold.ttf", "Manrope-ExtraBold.ttf"};

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Font Open(FontWeight weight) {
    Font font(TTF_OpenFont((BakedFolder() / Files[static_cast<size_t>(weight)]).c_str(), MeasuringSize), TTF_CloseFont);
    if (!font) throw FatalError(TTF_GetError());
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

/// Cuts a rendered line down to its ink and a clear pixel around it; the centre is then from the line's top left.
Fonts::Shape CutToInk(const Bitmap& line) {
    // Starts inside out, so that `max.x` stays -1 when no pixel has ink.
    glm::ivec2 min{line.width, line.height};
    glm::ivec2 max{-1, -1};
    for (int y = 0; y < line.height; ++y)
        for (int x = 0; x < line.width; ++x)
            if (line.At(x, y).a > 0) {
                min = glm::min(min, {x, y});
                max = glm::max(max, {x, y});
            }
    if (max.x < 0) return {};
    // Ink in columns 5 to 9 is 5 wide, and 7 with a clear pixel on either side.
    Bitmap ink(max.x - min.x + 3, max.y - min.y + 3);
    // Clear pixels are white too, so that filtering across the edge does not darken it.
    std::ranges::fill(ink.pixels, Bitmap::Pixel{255, 255, 255, 0});
    for (int y = min.y; y <= max.y; ++y)
        for (int x = min.x; x <= max.x; ++x) ink.At(x - min.x + 1, y - min.y + 1).a = line.At(x, y).a;
    return {std::move(ink), glm::vec2(min + max + 1) * glm::vec2(0.5f, -0.5f)};
}

Fonts::Shape Rasterise(TTF_Font* font, char32_t code, int outline) {
    TTF_SetFontOutline(font, outline);
    SDL_Surface* line = TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255});
    return line ? CutToInk(Bitmap::Take(line)) : Fonts::Shape();
}

} // namespace

// `Render` changes the size of `drawing`, so `measuring` is a font of its own that stays at
// `MeasuringSize`.
struct Fonts::Face {
    Font measuring;
    Font drawing;
    std::unordered_map<char32_t, float> advances;
};

Fonts::Fonts() {
    if (TTF_Init() != 0) throw FatalError(TTF_GetError());
}

Fonts::~Fonts() {
    // The fonts must be closed before SDL_ttf shuts down, and members would outlive this body.
    _faces = {};
    TTF_Quit();
}

Fonts::Face& Fonts::FaceOf(FontWeight weight) {
    auto& face = _faces[static_cast<size_t>(weight)];
    if (!face) face = std::make_unique<Face>(Face{Open(weight), Open(weight), {}});
    return *face;
}

float Fonts::Advance(FontWeight weight, char32_t code) {
    Face& face = FaceOf(weight);
    const auto [entry, isNew] = face.advances.try_emplace(code);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(face.measuring.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / MeasuringSize * (code == ' ' ? SpaceStretch : 1);
    }
    return entry->second;
}

Fonts::Shape Fonts::Render(const GlyphKey& key) {
    TTF_Font* font = FaceOf(key.weight).drawing.get();
    TTF_SetFontSize(font, key.size);
    Shape shape = Rasterise(font, key.code, 0);
    int overhang = 0;
    // Measured before the stroke is drawn, while the font's outline is still 0.
    TTF_GlyphMetrics32(font, key.code, &overhang, nullptr, nullptr, nullptr, nullptr);
    // Moves the origin from the line's top left to the pen on the baseline: with overhang -3 and
    // ascent 30, (10, -18) becomes (7, 12).
    shape.center += glm::vec2(std::min(overhang, 0), TTF_FontAscent(font));
    // The stroke grows evenly on all sides, so it shares the character's centre.
    if (key.outline > 0) shape.bitmap = Rasterise(font, key.code, key.outline).bitmap;
    return shape;
}

} // namespace Vorsa
