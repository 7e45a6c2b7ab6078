#pragma once

namespace Vorsa {

class Label;

namespace ViewUtils {

/// The width of a label that does not wrap, at the font size it has shrunk to.
float GetOneLineTextWidth(const Label& label);

/// The camera half-height that shows the whole width of a 9:16 layout, also on a taller screen.
float ScreenHalfHeight();

} // namespace ViewUtils
} // namespace Vorsa
