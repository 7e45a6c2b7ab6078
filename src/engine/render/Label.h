#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/TextLayout.h"

namespace Vorsa {

/// Draws a text in the node's rectangle and shrinks it until it fits; a side of size 0 sets no limit.
/// `<color=#rrggbb>` and `</color>` colour a stretch of the text.
class Label : public Graphic {
public:
    enum class Align { Left, Center, Right };
    BOOST_DESCRIBE_NESTED_ENUM(Align, Left, Center, Right)
    enum class VerticalAlign { Top, Middle, Bottom };
    BOOST_DESCRIBE_NESTED_ENUM(VerticalAlign, Top, Middle, Bottom)

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    /// The text without its colour marks.
    std::string PlainText() const;
    size_t CharacterCount() const { return Layout().characters.size(); }
    /// The size that the text takes as it is drawn, in the node's coordinates.
    glm::vec2 TextSize() const;
    /// The font size after shrinking.
    float FittedSize() const { return Layout().fontSize; }

    std::optional<Rect> DrawnArea() const override;
    void Draw(Painter& painter) override;
    /// `color` is that of the characters only; its alpha fades the outline too.
    Color Tint() const override { return Color().WithAlpha(color.a); }

    /// In pixels.
    float size = 28;
    FontWeight weight = FontWeight::ExtraBold;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    /// In pixels; an outlined text also stands on a short shadow.
    float outline = 0;
    Color outlineColor = Color::Hex(0x1d1533);
    /// Shows only the first characters, laid out as in the whole text; for typing.
    std::optional<int> visibleCharacters;

private:
    const TextLayout& Layout() const;
    Rect TextArea() const;

    std::string text;
    mutable TextLayout _layout;
    mutable std::optional<TextStyle> _laidOutWith;

    BOOST_DESCRIBE_CLASS(Label, (Graphic), (size, weight, align, verticalAlign, wrap, outline, outlineColor), (),
                         (text))
};

} // namespace Vorsa
