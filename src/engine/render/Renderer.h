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
    /// Draws the list, letterboxed; the window presents it.
    void Submit();
    /// What was just submitted.
    Bitmap ReadBack() const;

private:
    SDL_Renderer* _target = nullptr;
    VisualList _visuals;
    DrawList _list;
};

} // namespace Vorsa
