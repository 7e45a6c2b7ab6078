/*
 * Switches looks by a flag: a chest's image turns grey at half opacity, and a tab header swaps
 * both of its pictures together.
 */
#include "progression/chests/ChestStateViews.h"

#include "engine/render/Image.h"

namespace Vorsa {

void ChestStateImage::SetActive(bool active) {
    Image& image = GetNode().Require<Image>();
    image.grey = !active;
    image.color.a = active ? 1 : 0.5f;
}

void ChestsTabButton::SetState(bool active) const {
    _backImage->picture = active ? _backActive : _backInactive;
    _frontImage->picture = active ? _frontActive : _frontInactive;
}

} // namespace Vorsa
