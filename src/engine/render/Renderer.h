#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/VisualList.h"

struct SDL_Renderer;

namespace Vorsa {

/// Turns the tree into a draw list, and the draw list into a picture on a window's surface.
class Renderer {
public:
    /// The target must outlive the run.
    void Attach(SDL_Renderer* target);
    bool IsAttached() const { return _target != nullptr; }

    /// Needs no target.
    void BuildDrawList();
    size_t DrawCalls() const { return _list.Batches().size(); }
    /// Whether `Submit` may leave out a frame that would draw just what the last one drew: for a window that keeps
    /// its picture until it presents a new one.
    void SetSkipsRepeats(bool skips) { _skipsRepeats = skips; }
    /// The window lost its picture, or took a new size: the next frame is drawn whatever it holds.
    void Invalidate() { _stale = true; }
    /// Draws the list, letterboxed; the window presents it. False when it drew nothing, the frame repeating the last
    /// one, so that there is nothing new to present.
    bool Submit();
    /// What was just submitted.
    Bitmap ReadBack() const;

private:
    /// Whether what `_list` would draw is just what was drawn last.
    bool Repeats(Color background) const;

    SDL_Renderer* _target = nullptr;
    VisualList _visuals;
    DrawList _list;
    bool _skipsRepeats = false;
    bool _stale = true;
    /// What was drawn last, while repeats are skipped.
    std::vector<DrawList::Batch> _drawn;
    Color _drawnBackground;
    size_t _packedWhenDrawn = 0;
};

} // namespace Vorsa
