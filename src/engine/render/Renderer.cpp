#include "engine/render/Renderer.h"

#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/render/Screen.h"
#include "engine/scene/Errors.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/World.h"

#include <SDL.h>

namespace Vorsa {
namespace {

constexpr Color Letterbox = Color::Hex(0x0d091d);

SDL_Color Opaque(Color color) {
    const auto byte = [](float channel) { return static_cast<Uint8>(channel * 255); };
    return {byte(color.r), byte(color.g), byte(color.b), 255};
}

void SetDrawColor(SDL_Renderer* target, Color color) {
    const SDL_Color opaque = Opaque(color);
    SDL_SetRenderDrawColor(target, opaque.r, opaque.g, opaque.b, opaque.a);
}

/// Whether the logical screen, scaled to the window, leaves bands of the window uncovered.
bool HasLetterbox(SDL_Renderer* target) {
    glm::ivec2 logical{0}, output{0};
    glm::vec2 scale{1};
    SDL_RenderGetLogicalSize(target, &logical.x, &logical.y);
    SDL_GetRendererOutputSize(target, &output.x, &output.y);
    SDL_RenderGetScale(target, &scale.x, &scale.y);
    return logical != glm::ivec2(0) && glm::any(glm::lessThan(glm::vec2(logical) * scale + 0.5f, glm::vec2(output)));
}

/// Where the screen's top left lies on the target, in its pixels: whole ones, where a letterbox begins.
glm::vec2 ViewportOffset(SDL_Renderer* target) {
    // The viewport that SDL gives is in the screen's pixels, rounded down; the one that it maps a point by is in the
    // target's.
    int x = 0;
    int y = 0;
    SDL_RenderLogicalToWindow(target, 0, 0, &x, &y);
    glm::ivec2 output{0}, window{0};
    SDL_GetRendererOutputSize(target, &output.x, &output.y);
    SDL_Window* shown = SDL_RenderGetWindow(target);
    if (shown) SDL_GetWindowSize(shown, &window.x, &window.y);
    const glm::vec2 perWindowPixel =
        shown && window.x > 0 && window.y > 0 ? glm::vec2(output) / glm::vec2(window) : glm::vec2(1);
    return glm::round(glm::vec2(x, y) * perWindowPixel);
}

SDL_BlendMode BlendModeOf(Blend blend) {
    switch (blend) {
    case Blend::Add: return SDL_BLENDMODE_ADD;
    case Blend::Opaque: return SDL_BLENDMODE_NONE;
    case Blend::Alpha: break;
    }
    return SDL_BLENDMODE_BLEND;
}

} // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::Attach(SDL_Renderer* target) {
    // A new target holds nothing of what was shown.
    _picture.reset();
    _pictureHolds = false;
    _shown = false;
    _mended = false;
    _target = target;
    PerRun<Atlas>().SetRenderer(target);
    const glm::ivec2 pixels = PerRun<Screen>().pixels;
    if (target) SDL_RenderSetLogicalSize(target, pixels.x, pixels.y);
}

void Renderer::BuildDrawList() {
    const Screen& screen = PerRun<Screen>();
    Atlas& atlas = PerRun<Atlas>();
    float windowScale = 1;
    if (_target) SDL_RenderGetScale(_target, &windowScale, nullptr);
    atlas.displayScale = screen.PixelsPerUnit() * windowScale;
    const Camera* camera = Camera::Main();
    atlas.worldZoom = camera ? screen.Size().y * 0.5f / camera->orthographicSize / PerRun<World>().pixelsPerUnit : 1;
    atlas.Tidy();

    _list.Reset(screen.Size(), screen.PixelsPerUnit());
    Painter painter(atlas, _list);
    for (const VisualList::Item* item : _visuals.Collect(VisualList::Wanted::Graphics)) {
        Graphic& graphic = *item->visual->AsGraphic();
        DrawState state = item->state;
        state.tint = state.tint * graphic.Tint();
        state.grey |= graphic.grey;
        painter.Begin(state, graphic.GetNode().Transform(), graphic.additive);
        Guard(&graphic, [&] { graphic.Draw(painter); });
    }
    _list.Finish();
}

bool Renderer::Submit() {
    const Camera* camera = Camera::Main();
    const Color background = camera ? camera->background : Letterbox;
    _mended = false;
    _changedParts.clear();
    if (!_keepsPicture && !_drawsOnlyChanges) {
        Clear(background);
        Draw(_list.Batches());
        return true;
    }
    const size_t pagesBegun = PerRun<Atlas>().PagesBegun();
    float scale = 1;
    SDL_RenderGetScale(_target, &scale, nullptr);
    _changes.Compare(_list.Batches(), PerRun<Screen>().pixels, scale,
                     background != _drawnBackground || pagesBegun != _pagesBegunWhenDrawn);
    _drawnBackground = background;
    _pagesBegunWhenDrawn = pagesBegun;
    if (_changes.IsEmpty() && _shown) return false;
    if (_drawsOnlyChanges) {
        _mended = std::exchange(_shown, true) && DrawChanges(background);
        if (!_mended) {
            Clear(background);
            Draw(_list.Batches());
        }
        return true;
    }
    _shown = true;
    _mended = Mend(background);
    if (!_mended) {
        // A picture that has gone unmended for a while is let go; a scene that pays for it makes it again.
        constexpr int FramesKeptUnmended = 120;
        _pictureHolds = false;
        _changes.HoldNothing();
        if (++_framesUnmended > FramesKeptUnmended) _picture.reset();
        Clear(background);
        Draw(_list.Batches());
    }
    return true;
}

void Renderer::Clear(Color background) {
    // A clear costs the rasteriser next to nothing, a filled rectangle as much as a picture over the screen: the
    // background is filled only where a letterbox shows around it.
    const bool letterboxed = HasLetterbox(_target);
    SetDrawColor(_target, letterboxed ? Letterbox : background);
    SDL_RenderClear(_target);
    if (letterboxed) {
        SetDrawColor(_target, background);
        SDL_RenderFillRect(_target, nullptr);
    }
}

void Renderer::Draw(std::span<const DrawList::Batch> batches) {
    constexpr int Stride = sizeof(DrawList::Corner);
    for (const DrawList::Batch& batch : batches) {
        if (batch.indices.empty()) continue;
        SDL_Texture* texture = PerRun<Atlas>().Texture(batch.page);
        SDL_SetTextureBlendMode(texture, BlendModeOf(batch.blend));
        const DrawList::Corner& first = batch.corners.front();
        SDL_RenderGeometryRaw(_target, texture, &first.position.x, Stride,
                              reinterpret_cast<const SDL_Color*>(&first.color), Stride, &first.uv.x, Stride,
                              static_cast<int>(batch.corners.size()), batch.indices.data(),
                              static_cast<int>(batch.indices.size()), sizeof(int));
    }
}

bool Renderer::Mend(Color background) {
    // The kept picture holds the tiles that stay the same, and those that change are drawn on the window itself:
    // mending costs the rasteriser the changed part of the frame, a copy of the rest, and, once, drawing into the
    // picture what it does not hold yet; drawing the frame anew costs all the frame draws. The ratio of the two,
    // averaged over the last frames, decides, so that a frame now and then that changes more does not; a picture
    // begun must promise a little more than one kept.
    constexpr float Averaging = 0.1f;
    constexpr float WorthBeginning = 0.95f;
    const float covered = _changes.CoveredShare();
    // A frame that draws nothing costs nothing anew, and tells nothing of what mending costs.
    if (covered <= 0) return false;
    const float copied = 1 - _changes.ChangedShare();
    // Far from paying, the frame is not clipped to tell by how much.
    constexpr float FarFromPaying = 1.2f;
    float ratio = (_changes.ChangedShare() * covered + copied) / covered;
    const bool clipped = ratio < FarFromPaying;
    if (clipped) {
        _changes.Clip(_list.Batches(), Affine{}, _clipping);
        ratio = (_clipping.drawnShare + copied) / covered;
    }
    _mendingCost += (ratio - _mendingCost) * Averaging;
    if (_mendingCost >= (_pictureHolds ? 1 : WorthBeginning)) return false;
    // A picture is begun once a new scene has settled, so that its memory comes after what the scene's load took.
    if (!_picture && !PerRun<Atlas>().Settled()) return false;
    if (!clipped) _changes.Clip(_list.Batches(), Affine{}, _clipping);
    _framesUnmended = 0;

    // The picture has the window's pixels, so that a window larger than the screen shows it as sharp.
    glm::vec2 scale{1};
    SDL_RenderGetScale(_target, &scale.x, &scale.y);
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(glm::vec2(PerRun<Screen>().pixels) * scale)), 1);
    if (!_picture || size != _pictureSize) {
        _picture = {SDL_CreateTexture(_target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y),
                    SDL_DestroyTexture};
        if (!_picture) throw std::runtime_error(std::string("no picture could be kept: ") + SDL_GetError());
        SDL_SetTextureBlendMode(_picture.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(_picture.get(), SDL_ScaleModeNearest);
        _pictureSize = size;
        _changes.HoldNothing();
    }
    const auto fill = [&](std::span<const Rect> rects, const Affine& toTarget) {
        DrawRects(rects, toTarget, nullptr, Affine::Scaling(0), background);
    };
    // The picture is kept upside down, as GL counts the window's rows from the bottom: a polygon's edge through a
    // pixel's middle then leaves it on the same side in both.
    const Affine toPicture{{scale.x, 0}, {0, -scale.y}, {0, static_cast<float>(size.y)}};
    // The window: its letterbox cleared and what changed drawn; then what stays the same, drawn into the picture
    // where it lacks it, and copied from there. The renderer takes a copy of what it is given to draw, so the clipping
    // serves both.
    SetDrawColor(_target, Letterbox);
    SDL_RenderClear(_target);
    fill(_clipping.bare, Affine{});
    Draw(_clipping.Batches());
    if (_changes.Select(ChangedArea::Tiles::Unheld); !_changes.IsEmpty()) {
        _changes.Clip(_list.Batches(), toPicture, _clipping);
        SDL_SetRenderTarget(_target, _picture.get());
        fill(_clipping.bare, toPicture);
        Draw(_clipping.Batches());
        SDL_SetRenderTarget(_target, nullptr);
    }
    _changes.Select(ChangedArea::Tiles::Unchanged);
    const glm::vec2 toUv = scale / glm::vec2(_pictureSize);
    DrawRects(_changes.Rects(), Affine{}, _picture.get(), {{toUv.x, 0}, {0, -toUv.y}, {0, 1}}, background);
    _changes.HoldUnchanged();
    _pictureHolds = true;
    return true;
}

bool Renderer::DrawChanges(Color background) {
    // Where nearly all of it changed, as while the tower scrolls, clipping the frame saves too little to pay for it.
    constexpr float MostlyChanged = 0.9f;
    if (_changes.ChangedShare() > MostlyChanged) return false;
    _changes.Clip(_list.Batches(), Affine{}, _clipping);
    if (_clipping.drawnShare >= _changes.CoveredShare()) return false;
    DrawRects(_clipping.bare, Affine{}, nullptr, Affine::Scaling(0), background);
    Draw(_clipping.Batches());

    // On the window, a tile's edges are whole pixels, but at the screen's edges, which may fall within a pixel: each
    // part takes every pixel that it reaches.
    glm::vec2 scale{1};
    SDL_RenderGetScale(_target, &scale.x, &scale.y);
    const glm::vec2 offset = ViewportOffset(_target);
    glm::ivec2 output{0};
    SDL_GetRendererOutputSize(_target, &output.x, &output.y);
    constexpr float Rounding = 1e-3f;
    for (const Rect& rect : _changes.Rects()) {
        const glm::ivec2 min =
            glm::clamp(glm::ivec2(glm::floor(rect.min * scale + offset + Rounding)), glm::ivec2(0), output);
        const glm::ivec2 max =
            glm::clamp(glm::ivec2(glm::ceil(rect.max * scale + offset - Rounding)), glm::ivec2(0), output);
        if (glm::all(glm::lessThan(min, max))) _changedParts.push_back({min.x, min.y, max.x - min.x, max.y - min.y});
    }
    return true;
}

std::span<const SDL_Rect> Renderer::ChangedParts() const { return _changedParts; }

void Renderer::DrawRects(std::span<const Rect> rects, const Affine& toTarget, SDL_Texture* texture, const Affine& toUv,
                         Color background) {
    if (rects.empty()) return;
    _rectCorners.clear();
    _rectIndices.clear();
    const SDL_Color color = texture ? SDL_Color{255, 255, 255, 255} : Opaque(background);
    for (const Rect& rect : rects) {
        const int first = static_cast<int>(_rectCorners.size());
        for (const glm::vec2 corner :
             {rect.min, glm::vec2(rect.max.x, rect.min.y), rect.max, glm::vec2(rect.min.x, rect.max.y)}) {
            const glm::vec2 position = toTarget * corner;
            const glm::vec2 uv = toUv * corner;
            _rectCorners.push_back({{position.x, position.y}, color, {uv.x, uv.y}});
        }
        for (const int corner : {0, 1, 2, 0, 2, 3}) _rectIndices.push_back(first + corner);
    }
    SDL_RenderGeometry(_target, texture, _rectCorners.data(), static_cast<int>(_rectCorners.size()),
                       _rectIndices.data(), static_cast<int>(_rectIndices.size()));
}

Bitmap Renderer::ReadBack() const {
    SDL_Rect output{};
    SDL_GetRendererOutputSize(_target, &output.w, &output.h);
    Bitmap bitmap(output.w, output.h);
    if (SDL_RenderReadPixels(_target, &output, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), output.w * 4) != 0)
        throw std::runtime_error(SDL_GetError());
    for (Bitmap::Pixel& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

} // namespace Vorsa
