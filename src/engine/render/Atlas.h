#pragma once

#include "engine/render/Fonts.h"
#include "engine/render/Picture.h"

#include <map>

struct SDL_Renderer;
struct SDL_Texture;

namespace Vorsa {

/// Where something lies in the atlas. `uv.min` is the texture position of its lower left corner.
struct AtlasRegion {
    int page = -1;
    Rect uv;
    /// Every pixel, and so the border around them, wholly opaque.
    bool opaque = false;
};

struct Glyph {
    AtlasRegion region;
    /// Around the pen, in font sizes; empty for a space.
    Rect bounds;
};

/// Packs pictures and glyphs into a few large textures as they are first drawn, so that a scene takes few draw calls
/// and holds only what it shows. Reached as `PerRun<Atlas>()`.
class Atlas {
public:
    Atlas();
    ~Atlas();

    /// Without a renderer everything is packed but nothing is uploaded.
    void SetRenderer(SDL_Renderer* renderer);
    /// Bitmaps decoded ahead of time, by picture name, and whether they are the plain copies; they outlast one
    /// `Clear`, and are taken only while the display wants what they are.
    void Offer(std::map<std::string, Bitmap> bitmaps, bool plain);
    /// Whether pictures shown with `scale` display pixels to a picture pixel are packed from their plain copies,
    /// which have one pixel to a picture pixel, rather than from their finer ones.
    static bool WantsPlain(float scale);
    /// Forgets every picture and glyph. Not during a drawing.
    void Clear();
    /// Between drawings: lets go of offered bitmaps and spare pages that the new scene has not used and of pages that
    /// nothing has drawn from for a while, and starts afresh if too many pages have piled up or the display has grown.
    void Tidy();

    /// Whether the scene has settled since the last `Clear`: the offered bitmaps and spare pages that it did not take
    /// have been let go, and what decoding them took given back to the system.
    bool Settled() const;
    /// The pictures that the scene opened with: those first drawn soon after the last `Clear`.
    const std::vector<std::string>& OpeningPictures() const { return _openingPictures; }

    const AtlasRegion& RegionOf(Picture picture, bool grey);
    /// `size` and `outline` are in reference pixels.
    const Glyph& GlyphOf(char32_t code, FontWeight weight, float size, float outline);
    SDL_Texture* Texture(int page) const;
    /// The pages that hold pictures or glyphs now.
    size_t HeldPages() const;
    /// Grows each time a page is begun, new or over an old one, so that a drawing can tell that what it drew from
    /// may have changed. What is packed into a page's free space changes nothing drawn.
    size_t PagesBegun() const { return _pagesBegun; }

    /// Pixels of the display per reference pixel, which decides how finely glyphs and pictures are drawn. When the
    /// display grows past what plain copies serve, `Tidy` packs everything anew.
    float displayScale = 1;
    /// How much the camera magnifies the world's pictures, at least 1.
    float worldZoom = 1;

private:
    struct Page;

    /// At the end, or in the slot of a page let go.
    void AddPage(size_t page, bool forBackdrops);
    void LetIdlePagesGo();
    AtlasRegion Pack(const Bitmap& bitmap);

    SDL_Renderer* _renderer = nullptr;
    std::vector<std::unique_ptr<Page>> _pages;
    std::vector<std::unique_ptr<Page>> _sparePages;
    /// Two to a picture: in colour, in grey.
    std::vector<AtlasRegion> _regions;
    std::unordered_map<uint64_t, Glyph> _glyphs;
    std::map<std::string, Bitmap> _offered;
    bool _offeredPlain = true;
    std::vector<std::string> _openingPictures;
    int _drawingsSinceClear = 0;
    int _drawings = 0;
    size_t _pagesBegun = 0;
    /// Whether the pictures packed since the last `Clear` were chosen for a display that plain copies serve.
    bool _packedPlain = true;
};

} // namespace Vorsa
