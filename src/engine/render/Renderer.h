#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/ChangedArea.h"
#include "engine/render/DrawList.h"
#include "engine/render/VisualList.h"

#include <memory>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace Vorsa {

/// Turns the tree into a draw list, and the draw list into a picture on a window's surface.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// The target must outlive the run, or at least the next `Attach`, which lets go of the textures made on it.
    void Attach(SDL_Renderer* target);
    bool IsAttached() const { return _target != nullptr; }

    /// Needs no target.
    void BuildDrawList();
    size_t DrawCalls() const { return _list.Batches().size(); }
    std::span<const DrawList::Batch> Batches() const { return _list.Batches(); }
    /// Whether `Submit` keeps a picture of what stays the same from frame to frame, to draw of the next only what
    /// changed and copy the rest, and leaves out a frame that repeats the last: for a window that keeps what it shows
    /// until it presents a new one. Without a graphics card, a frame costs the pixels drawn.
    void SetKeepsPicture(bool keeps) { _keepsPicture = keeps; }
    /// For a window that keeps what it drew from frame to frame and shows the parts that it is given: `Submit` then
    /// draws of a frame just what changed, over the last one, and `ChangedParts` gives where, with no picture of
    /// its own. It also leaves out a frame that repeats the last.
    void SetDrawsOnlyChanges(bool only) { _drawsOnlyChanges = only; }
    /// Where the last frame submitted differs from the one before it, in the window's pixels from its top left; none
    /// when it was drawn anew, and all of it is to be shown.
    std::span<const SDL_Rect> ChangedParts() const;
    /// The window lost its picture, or took a new size: the next frame is shown whatever it holds.
    void Invalidate() { _shown = false; }
    /// Draws the list, letterboxed; the window presents it. False when it drew nothing, the frame repeating the last
    /// one, so that there is nothing new to present.
    bool Submit();
    /// Whether the last frame submitted was shown from the kept picture, or drawn only where it changed, rather than
    /// drawn anew or left out.
    bool Mended() const { return _mended; }
    /// What was just submitted.
    Bitmap ReadBack() const;

private:
    /// Clears the window, filling the screen with the background where it does not fill the window.
    void Clear(Color background);
    void Draw(std::span<const DrawList::Batch> batches);
    /// Shows the frame from the kept picture where it stays the same, after drawing into the picture what it lacks
    /// there, and draws the rest on the window. False, leaving the picture behind, where drawing the frame anew costs
    /// less.
    bool Mend(Color background);
    /// Draws over the last frame the tiles that changed. False, drawing nothing, where drawing the frame anew costs
    /// less.
    bool DrawChanges(Color background);
    /// Rectangles of one texture, or of the background, in one call, as two triangles each.
    void DrawRects(std::span<const Rect> rects, const Affine& toTarget, SDL_Texture* texture, const Affine& toUv,
                   Color background);

    SDL_Renderer* _target = nullptr;
    VisualList _visuals;
    DrawList _list;
    bool _keepsPicture = false;
    bool _drawsOnlyChanges = false;
    std::vector<SDL_Rect> _changedParts;
    /// While the picture is kept: it, the size it was made for, whether it holds what stayed the same in the last
    /// frame, and whether the window shows the last frame.
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> _picture{nullptr, nullptr};
    glm::ivec2 _pictureSize{0};
    bool _pictureHolds = false;
    bool _shown = false;
    /// What mending has cost of late against drawing anew.
    float _mendingCost = 1;
    int _framesUnmended = 0;
    bool _mended = false;
    ChangedArea _changes;
    /// What a mended frame draws on the window, then into the picture.
    ChangedArea::Clipping _clipping;
    std::vector<SDL_Vertex> _rectCorners;
    std::vector<int> _rectIndices;
    Color _drawnBackground;
    size_t _pagesBegunWhenDrawn = 0;
};

} // namespace Vorsa
