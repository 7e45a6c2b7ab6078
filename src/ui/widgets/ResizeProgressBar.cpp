/*
 * Hands the progress to a slider if there is one, or else cuts the bar down from its full
 * placement.
 */
#include "ui/widgets/ResizeProgressBar.h"

#include "engine/render/Image.h"
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Vorsa {

void ResizeProgressBar::SetProgress(float progress) {
    // A NaN passes the clamp, and fmax then replaces it with the minimum.
    const float shown = std::fmax(_minProgress, std::clamp(progress, 0.0f, 1.0f));
    if (auto* slider = Get<Slider>()) {
        slider->SetValue(shown);
        return;
    }
    Node& bar = _progressImage->GetNode();
    if (!_full) _full = bar.GetPlacement();
    // Starting from the full bar each time keeps cuts from adding up.
    bar.SetPlacement(*_full);

    const glm::vec2 edge = FixedEdge();
    // For Left, 200 wide at 0.25, 150 is missing: the width becomes 50 and the middle moves left
    // by 75.
    const glm::vec2 missing = glm::abs(edge) * bar.Size() * (1 - shown);
    bar.SetSize(bar.Size() - missing);
    bar.SetAt(_full->at + edge * missing * 0.5f);
}

glm::vec2 ResizeProgressBar::FixedEdge() const {
    switch (_direction) {
    case Direction::Left: return {-1, 0};
    case Direction::Right: return {1, 0};
    case Direction::Top: return {0, 1};
    case Direction::Bot: return {0, -1};
    }
    throw std::out_of_range("unknown direction of a progress bar");
}

} // namespace Vorsa
