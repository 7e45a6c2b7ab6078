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

void SetDrawColor(SDL_Renderer* target, Color color) {
    const auto byte = [](float channel) { return static_cast<Uint8>(channel * 255); };
    SDL_SetRenderDrawColor(target, byte(color.r), byte(color.g), byte(color.b), 255);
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

SDL_BlendMode BlendModeOf(Blend blend) {
    switch (blend) {
    case Blend::Add: return SDL_BLENDMODE_ADD;
    case Blend::Opaque: return SDL_BLENDMODE_NONE;
    case Blend::Alpha: break;
    }
    return SDL_BLENDMODE_BLEND;
}

} // namespace

Renderer::~Renderer() = default;

void Renderer::Attach(SDL_Renderer* target) {
    _picture.reset();
    _pictureHolds = false;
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
    if (!_keepsPicture) {
        Clear(background);
        Draw(_list.Batches());
        return true;
    }
    const size_t pagesBegun = PerRun<Atlas>().PagesBegun();
    _changes.Compare(_list.Batches(), PerRun<Screen>().pixels,
                     background != _drawnBackground || pagesBegun != _pagesBegunWhenDrawn);
    _drawnBackground = background;
    _pagesBegunWhenDrawn = pagesBegun;
    if (_changes.IsEmpty() && _shown) return false;
    _shown = true;
    _mended = Mend(background);
    if (!_mended) {
        // A picture that has gone unmended for a while is let go; a scene that pays for it makes it again.
        constexpr int FramesKeptUnmended = 120;
        _pictureHolds = false;
        if (++_framesUnmended > FramesKeptUnmended) _picture.reset();
        Clear(background);
        Draw(_list.Batches());
        return true;
    }
    // The picture covers the screen: the window is cleared for its letterbox only.
    SetDrawColor(_target, Letterbox);
    SDL_RenderClear(_target);
    SDL_RenderCopy(_target, _picture.get(), nullptr, nullptr);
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
    // Mending costs the rasteriser what the frame draws over the changed part, the background where nothing opaque
    // covers it there, and a copy of the picture to the window; drawing the frame anew costs all the frame draws. A
    // frame that is not worth it is taken to foretell the next few, and a picture left behind is mended all over once
    // enough frames in a row would have been worth it.
    constexpr int FramesDrawnAnew = 30;
    constexpr int FramesWorthItBeforeMending = 30;
    if (_framesToDrawAnew > 0) {
        --_framesToDrawAnew;
        return false;
    }
    const float covered = _changes.CoveredShare();
    glm::vec2 scale{1};
    SDL_RenderGetScale(_target, &scale.x, &scale.y);
    if (_changes.ChangedShare() * covered + 1 >= covered) {
        _framesWorthIt = 0;
        return false;
    }
    if (_changes.Clip(_list.Batches(), scale); _changes.DrawnShare() + 1 >= covered) {
        _framesWorthIt = 0;
        _framesToDrawAnew = FramesDrawnAnew;
        return false;
    }
    if (!_pictureHolds && ++_framesWorthIt < FramesWorthItBeforeMending) return false;
    _framesUnmended = 0;

    // The picture has the window's pixels, so that a window larger than the screen shows it as sharp.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(glm::vec2(PerRun<Screen>().pixels) * scale)), 1);
    if (!_picture || size != _pictureSize) {
        _picture = {SDL_CreateTexture(_target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y),
                    SDL_DestroyTexture};
        if (!_picture) throw std::runtime_error(std::string("no picture could be kept: ") + SDL_GetError());
        SDL_SetTextureBlendMode(_picture.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(_picture.get(), SDL_ScaleModeNearest);
        _pictureSize = size;
        _pictureHolds = false;
    }
    if (!_pictureHolds) {
        _changes.ChangeEverything();
        _changes.Clip(_list.Batches(), scale);
    }
    _pictureHolds = true;
    if (_changes.IsEmpty()) return true;

    SDL_SetRenderTarget(_target, _picture.get());
    SetDrawColor(_target, background);
    SDL_SetRenderDrawBlendMode(_target, SDL_BLENDMODE_NONE);
    for (const Rect& rect : _changes.Bare()) {
        const SDL_FRect fill{rect.min.x * scale.x, rect.min.y * scale.y, rect.Size().x * scale.x,
                             rect.Size().y * scale.y};
        SDL_RenderFillRectF(_target, &fill);
    }
    Draw(_changes.Clipped());
    SDL_SetRenderTarget(_target, nullptr);
    return true;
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
