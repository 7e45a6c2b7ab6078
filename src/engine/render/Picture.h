#pragma once

#include "engine/math/Rect.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vorsa {

class Node;
struct Value;

/// What the baker recorded about one piece of a sheet. Lengths are picture pixels.
struct PictureInfo {
    std::string name;
    /// Around the pivot, y up.
    Rect bounds;
    /// The borders that keep their size when stretched: left and bottom, right and top.
    glm::vec2 sliceMin{0};
    glm::vec2 sliceMax{0};
    /// Around the pivot, y up: rectangles of wholly opaque pixels, kept a pixel off their edge, which hide whatever
    /// lies beneath them, the largest first; none when the picture has none worth the name.
    std::vector<Rect> opaque;
    /// Around the pivot, y up: where a large picture with wide clear spaces holds all it shows, to be drawn instead
    /// of the whole; empty for the rest.
    std::vector<Rect> parts;
    /// Around the pivot, y up: a convex polygon that holds all a picture with wide clear corners shows, to be drawn
    /// instead of its rectangle; empty for the rest.
    std::vector<glm::vec2> outline;
    /// A small number that no other picture of this run has.
    size_t id = 0;
};

/// A cheap handle to a baked picture, valid for the whole run; its pixels are loaded when it is first drawn.
class Picture {
public:
    Picture() = default;
    /// An unknown name is an error.
    explicit Picture(std::string_view name);
    /// An unknown name gives no picture.
    static Picture Find(std::string_view name);
    static bool SheetExists(std::string_view sheet);

    explicit operator bool() const { return _info != nullptr; }
    bool operator==(const Picture&) const = default;

    /// Needs a picture.
    const PictureInfo& Info() const { return *_info; }
    /// In pixels, around the pivot; empty without a picture.
    Rect Bounds() const { return _info ? _info->bounds : Rect{}; }

private:
    const PictureInfo* _info = nullptr;
};

void Read(const Value& value, Picture& out, Node* origin);

} // namespace Vorsa
