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

void Renderer::Attach(SDL_Renderer* target) {
    _target = target;
    PerRun<Atlas>().SetRenderer(target);
    const glm::ivec2 pixels = PerRun<Screen>().pixels;
    SDL_RenderSetLogicalSize(target, pixels.x, pixels.y);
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

bool Renderer::Repeats(Color background) const {
    const auto same = [](const DrawList::Batch& a, const DrawList::Batch& b) {
        const auto bytes = [](const auto& items) { return std::as_bytes(std::span(items)); };
        return a.page == b.page && a.blend == b.blend && std::ranges::equal(bytes(a.corners), bytes(b.corners)) &&
               std::ranges::equal(bytes(a.indices), bytes(b.indices));
    };
    return !_stale && background == _drawnBackground && PerRun<Atlas>().PackedCount() == _packedWhenDrawn &&
           std::ranges::equal(_list.Batches(), _drawn, same);
}

bool Renderer::Submit() {
    constexpr Color Letterbox = Color::Hex(0x0d091d);
    const Camera* camera = Camera::Main();
    const Color background = camera ? camera->background : Letterbox;
    if (_skipsRepeats) {
        // Nothing new to draw, and the window still shows it: the rasteriser is spared a whole frame.
        if (Repeats(background)) return false;
        _drawn.assign(_list.Batches().begin(), _list.Batches().end());
        _drawnBackground = background;
        _packedWhenDrawn = PerRun<Atlas>().PackedCount();
        _stale = false;
    }
    // A clear costs the rasteriser next to nothing, a filled rectangle as much as a picture over the screen: the
    // background is filled only where a letterbox shows around it.
    const bool letterboxed = HasLetterbox(_target);
    SetDrawColor(_target, letterboxed ? Letterbox : background);
    SDL_RenderClear(_target);
    if (letterboxed) {
        SetDrawColor(_target, background);
        SDL_RenderFillRect(_target, nullptr);
    }

    constexpr int Stride = sizeof(DrawList::Corner);
    for (const DrawList::Batch& batch : _list.Batches()) {
        if (batch.indices.empty()) continue;
        SDL_Texture* texture = PerRun<Atlas>().Texture(batch.page);
        SDL_SetTextureBlendMode(texture, BlendModeOf(batch.blend));
        const DrawList::Corner& first = batch.corners.front();
        SDL_RenderGeometryRaw(_target, texture, &first.position.x, Stride,
                              reinterpret_cast<const SDL_Color*>(&first.color), Stride, &first.uv.x, Stride,
                              static_cast<int>(batch.corners.size()), batch.indices.data(),
                              static_cast<int>(batch.indices.size()), sizeof(int));
    }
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
