/*
 * Looks up the picture for the current locale key and hands it to the node's Image, once at start
 * and again whenever UpdateSprite is called.
 */
#include "ui/localization/LocalizedImage.h"

#include "core/Context.h"
#include "engine/render/Image.h"
#include "ui/localization/LocaleHelper.h"

#include <algorithm>
#include <stdexcept>

namespace Vorsa {

void LocalizedImage::OnLoaded() {
    if (_imageDatas.empty()) throw std::invalid_argument("_imageDatas needs at least one picture");
}

void LocalizedImage::UpdateSprite() {
    const auto match = std::ranges::find(_imageDatas, Context::LocaleHelper().GetCurrentLocaleKey(),
                                         &LocalizedImageData::_localeString);
    const bool found = match != _imageDatas.end();
    GetNode().Require<Image>().picture = (found ? *match : _imageDatas.front())._sprite;
    // The node is resized only for a real match; with the fallback picture it keeps the size it
    // had.
    if (found) GetNode().SetSize(match->_sprite.Bounds().Size());
}

} // namespace Vorsa
