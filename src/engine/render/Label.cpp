/*
 * Lays out a text and draws it glyph by glyph. Measuring and drawing share the arrangement kept by
 * `Layout`, which is redone when the style or the text has changed. The layout is in pixels, and
 * `PixelSize` takes it to the node's coordinates.
 */
#include "engine/render/Label.h"

#include "engine/render/Atlas.h"
#include "engine/render/Painter.h"

#include <algorithm>

namespace Vorsa {
namespace {

/// How far the outline is moved down, as a part of its width.
constexpr float ShadowDrop = 0.4f;

Color Greyed(Color color) {
    const float light = color.r * 0.3f + color.g * 0.59f + color.b * 0.11f;
    return {light, light, light, color.a};
}

} // namespace

void Label::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    // The style does not contain the text, so `Layout` could not notice this change by comparing.
    _laidOutWith.reset();
}

std::string Label::PlainText() const { return WithoutColorMarks(text); }

glm::vec2 Label::TextSize() const { return Layout().size * GetNode().PixelSize(); }

const TextLayout& Label::Layout() const {
    const glm::vec2 room = GetNode().Size() / GetNode().PixelSize();
    const TextStyle style{weight, size, room, static_cast<float>(align) * 0.5f, wrap};
    if (_laidOutWith != style) {
        _layout.Arrange(text, style);
        _laidOutWith = style;
    }
    return _layout;
}

// Lets the same fraction of the node and of the text coincide. Aligned right in a node from 0 to
// 200, a text 80 wide runs from 120 to 200.
Rect Label::TextArea() const {
    const glm::vec2 fraction{static_cast<float>(align) * 0.5f, 1 - static_cast<float>(verticalAlign) * 0.5f};
    const glm::vec2 extent = TextSize();
    const glm::vec2 corner = GetNode().Bounds().At(fraction) - extent * fraction;
    return {corner, corner + extent};
}

std::optional<Rect> Label::DrawnArea() const { return TextArea().Grown(glm::vec2(outline * GetNode().PixelSize())); }

void Label::Draw(Painter& painter) {
    const TextLayout& layout = Layout();
    const Rect area = TextArea();
    const float pixel = GetNode().PixelSize();
    // Negative limits become 0 before the cast, which would otherwise make them huge. Spaces count
    // towards the limit although they are skipped below.
    const size_t count =
        std::min(layout.characters.size(), static_cast<size_t>(std::max(visibleCharacters.value_or(INT32_MAX), 0)));

    const auto drawCharacters = [&](float stroke, auto colorOf) {
        const glm::vec2 corner{area.min.x, area.max.y - stroke * ShadowDrop * pixel};
        for (const TextLayout::Character& character : std::span(layout.characters).first(count)) {
            if (character.code <= ' ') continue;
            const Glyph& glyph = painter.GetAtlas().GlyphOf(character.code, weight, layout.fontSize, stroke);
            if (glyph.bounds.IsEmpty()) continue;
            const Affine placement =
                Affine::From(corner + character.pen * pixel, 0, glm::vec2(layout.fontSize * pixel));
            const Color ink = colorOf(character);
            painter.DrawRegion(glyph.region, placement * glyph.bounds, painter.IsGrey() ? Greyed(ink) : ink);
        }
    };
    // All outlines come first, so that none covers a neighbouring character. They shrink with the
    // text: 4 at size 28 becomes 2 at a fitted 14.
    if (outline > 0) drawCharacters(outline * layout.fontSize / size, [this](const auto&) { return outlineColor; });
    // Alpha is set to 1 because `Tint` already applies it; 0.5 would otherwise end as 0.25.
    drawCharacters(0, [this](const auto& character) { return character.color.value_or(color.WithAlpha(1)); });
}

} // namespace Vorsa
