#include "engine/render/Atlas.h"

#include "engine/math/Affine.h"
#include "engine/scene/Errors.h"
#include "engine/scene/PerRun.h"

#include <SDL.h>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <malloc.h>

#include <algorithm>

namespace Vorsa {
namespace {

/// Every page has this side, so that the next scene can write over any page of the last one: making a texture can
/// take several frames' time. Pages that the next scene has not taken once it has settled are let go.
constexpr int PageSide = 2048;
constexpr size_t MaxPages = 12;
constexpr size_t MaxSparePages = 4;
/// Larger pictures get pages of their own. The small ones, which overlap each other all the time, then share a page.
constexpr int BackdropPixels = 120'000;
/// A scene has shown all that it opens with after this many drawings.
constexpr int SettlingDrawings = 30;
/// A page of large pictures that no drawing has used for this long, such as a strip's panels, is let go; what it
/// held is packed anew if it is shown again. Pages of small pictures are in use all the time.
constexpr int IdleDrawings = 1800;

/// Few sizes, so that shrunk and grown labels share their glyphs.
int RasterSizeFor(float pixels) {
    for (const int size : {18, 24, 30, 38, 48, 62, 80, 104})
        if (static_cast<float>(size) >= pixels) return size;
    return 136;
}

} // namespace

struct Atlas::Page {
    explicit Page(SDL_Renderer* renderer) {
        if (!renderer) return;
        texture.reset(
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, PageSide, PageSide));
        if (!texture) throw FatalError(SDL_GetError());
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }

    void Begin(bool forBackdrops, int drawing) {
        holdsBackdrops = forBackdrops;
        lastDrawn = drawing;
        stbrp_init_target(&packer, PageSide, PageSide, nodes.data(), PageSide);
    }

    /// Puts the bitmap inside a border of its repeated edge, which keeps filtering from reaching the neighbours.
    void Upload(const Bitmap& bitmap, int left, int top) const {
        if (!texture) return;
        const auto put = [&](const Bitmap& part, int x, int y) {
            const SDL_Rect target{left + 1 + x, top + 1 + y, part.width, part.height};
            SDL_UpdateTexture(texture.get(), &target, part.pixels.data(), part.width * 4);
        };
        const auto putCut = [&](int x, int y, int width, int height) { put(bitmap.Cut(x, y, width, height), x, y); };
        if (!holdsBackdrops) return putCut(-1, -1, bitmap.width + 2, bitmap.height + 2);
        // Four thin strips cost far less than a copy of a backdrop.
        put(bitmap, 0, 0);
        for (const int y : {-1, bitmap.height}) putCut(-1, y, bitmap.width + 2, 1);
        for (const int x : {-1, bitmap.width}) putCut(x, 0, 1, bitmap.height);
    }

    bool holdsBackdrops = false;
    int lastDrawn = 0;
    stbrp_context packer{};
    std::array<stbrp_node, PageSide> nodes{};
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture{nullptr, SDL_DestroyTexture};
};

Atlas::Atlas() = default;
Atlas::~Atlas() = default;

void Atlas::SetRenderer(SDL_Renderer* renderer) {
    Clear();
    _sparePages.clear();
    _renderer = renderer;
}

void Atlas::Offer(std::map<std::string, Bitmap> bitmaps, bool plain) {
    _offered = std::move(bitmaps);
    _offeredPlain = plain;
    _drawingsSinceClear = SettlingDrawings;
}

void Atlas::Clear() {
    std::ranges::move(_pages, std::back_inserter(_sparePages));
    std::erase(_sparePages, nullptr);
    _sparePages.resize(std::min(_sparePages.size(), MaxSparePages));
    _pages.clear();
    _regions.clear();
    _glyphs.clear();
    _openingPictures.clear();
    _drawingsSinceClear = 0;
    _packedPlain = WantsPlain(displayScale);
}

void Atlas::Tidy() {
    if (_drawingsSinceClear < SettlingDrawings && ++_drawingsSinceClear == SettlingDrawings) {
        _offered.clear();
        _sparePages.clear();
        // The freed bitmaps lie among what stays, where the allocator would keep them.
        malloc_trim(0);
    }
    if (++_drawings % SettlingDrawings == 0) LetIdlePagesGo();
    if (HeldPages() > MaxPages || (_packedPlain && !WantsPlain(displayScale) && !_regions.empty())) Clear();
}

bool Atlas::Settled() const { return _drawingsSinceClear >= SettlingDrawings; }

void Atlas::LetIdlePagesGo() {
    for (size_t page = 0; page < _pages.size(); ++page) {
        if (!_pages[page] || !_pages[page]->holdsBackdrops || _drawings - _pages[page]->lastDrawn < IdleDrawings)
            continue;
        _pages[page].reset();
        const int released = static_cast<int>(page);
        for (AtlasRegion& region : _regions)
            if (region.page == released) region = {};
        std::erase_if(_glyphs, [&](const auto& entry) { return entry.second.region.page == released; });
    }
}

bool Atlas::WantsPlain(float scale) {
    constexpr float PlainUpTo = 1.2f;
    return scale <= PlainUpTo;
}

const AtlasRegion& Atlas::RegionOf(Picture picture, bool grey) {
    const PictureInfo& info = picture.Info();
    const size_t index = info.id * 2 + (grey ? 1 : 0);
    if (index >= _regions.size()) _regions.resize(index + 1);
    if (_regions[index].page < 0) {
        const bool plain = WantsPlain(displayScale * std::max(worldZoom, 1.0f));
        auto offered = plain == _offeredPlain ? _offered.extract(info.name) : decltype(_offered)::node_type();
        Bitmap bitmap = offered ? std::move(offered.mapped()) : Bitmap::LoadPicture(info.name, plain);
        if (grey) bitmap.MakeGrey();
        _regions[index] = Pack(bitmap);
        if (_drawingsSinceClear < SettlingDrawings) _openingPictures.push_back(info.name);
    }
    _pages[static_cast<size_t>(_regions[index].page)]->lastDrawn = _drawings;
    return _regions[index];
}

const Glyph& Atlas::GlyphOf(char32_t code, FontWeight weight, float size, float outline) {
    const int raster = RasterSizeFor(size * displayScale * 1.1f);
    const int stroke = outline > 0 ? std::clamp(static_cast<int>(std::lround(outline * raster / size)), 1, 255) : 0;
    const uint64_t key = uint64_t{code} << 32 | static_cast<uint64_t>(weight) << 16 | raster << 8 | stroke;
    const auto [entry, isNew] = _glyphs.try_emplace(key);
    if (isNew) {
        const Fonts::Shape shape = PerRun<Fonts>().Render({code, weight, raster, stroke});
        const glm::vec2 extent(shape.bitmap.width, shape.bitmap.height);
        if (!shape.bitmap.pixels.empty())
            entry->second = {Pack(shape.bitmap), Affine::Scaling(1.0f / raster) * Rect::Around(shape.center, extent)};
    }
    if (const int page = entry->second.region.page; page >= 0) _pages[static_cast<size_t>(page)]->lastDrawn = _drawings;
    return entry->second;
}

SDL_Texture* Atlas::Texture(int page) const { return _pages[static_cast<size_t>(page)]->texture.get(); }

size_t Atlas::HeldPages() const {
    return static_cast<size_t>(std::ranges::count_if(_pages, [](const auto& page) { return page != nullptr; }));
}

void Atlas::AddPage(size_t page, bool forBackdrops) {
    if (page == _pages.size()) _pages.emplace_back();
    if (_sparePages.empty()) {
        _pages[page] = std::make_unique<Page>(_renderer);
    } else {
        _pages[page] = std::move(_sparePages.back());
        _sparePages.pop_back();
    }
    _pages[page]->Begin(forBackdrops, _drawings);
    ++_pagesBegun;
}

AtlasRegion Atlas::Pack(const Bitmap& bitmap) {
    stbrp_rect place{0, bitmap.width + 2, bitmap.height + 2, 0, 0, 0};
    if (std::max(place.w, place.h) > PageSide) throw std::length_error("the picture is too large");
    const bool isBackdrop = bitmap.width * bitmap.height > BackdropPixels;
    size_t page = 0;
    for (;; ++page) {
        if (page == _pages.size() || !_pages[page]) AddPage(page, isBackdrop);
        if (_pages[page]->holdsBackdrops == isBackdrop && stbrp_pack_rects(&_pages[page]->packer, &place, 1)) break;
    }
    _pages[page]->Upload(bitmap, place.x, place.y);
    const glm::vec2 lowerLeft(place.x + 1, place.y + 1 + bitmap.height);
    const glm::vec2 upperRight(place.x + 1 + bitmap.width, place.y + 1);
    const bool opaque = std::ranges::all_of(bitmap.pixels, [](const Bitmap::Pixel& pixel) { return pixel.a == 255; });
    return {static_cast<int>(page), {lowerLeft / float{PageSide}, upperRight / float{PageSide}}, opaque};
}

} // namespace Vorsa
