#pragma once

#include "engine/math/Rect.h"

#include <filesystem>
#include <optional>

namespace Vorsa {

/// The logical screen, fixed for a run, and what the game wishes of the window. Reached as `PerRun<Screen>()`.
/// Positions on the screen are in reference units, from its middle, y up.
struct Screen {
    static constexpr glm::vec2 Reference{720, 1280};

    /// In reference units: the reference size, made taller or wider to the screen's shape.
    glm::vec2 Size() const { return pixels / PixelsPerUnit(); }
    Rect Area() const { return Rect::Around({0, 0}, Size()); }
    float PixelsPerUnit() const { return glm::min(pixels.x / Reference.x, pixels.y / Reference.y); }
    /// To and from pixels counted from the top left corner, as windows and screenshots have them.
    glm::vec2 FromPixels(glm::vec2 point) const { return (point - pixels * 0.5f) * glm::vec2(1, -1) / PixelsPerUnit(); }
    glm::vec2 ToPixels(glm::vec2 position) const {
        return position * glm::vec2(1, -1) * PixelsPerUnit() + pixels * 0.5f;
    }
    /// Width over height.
    float Aspect() const { return pixels.x / pixels.y; }
    /// The part that no notch covers, in pixels from the lower left corner. A desktop window has no notch.
    Rect SafeArea() const { return {{0, 0}, pixels}; }

    glm::vec2 pixels = Reference;
    int targetFrameRate = 60;
    bool keepAwake = false;
    /// Set to have the next drawn frame saved, as PNG or JPEG by the name's ending.
    std::optional<std::filesystem::path> captureRequest;
    /// Set to have the game quit after this frame.
    bool quitRequested = false;
};

} // namespace Vorsa
