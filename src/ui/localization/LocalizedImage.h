#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace Vorsa {

struct LocalizedImageData {
    std::string _localeString;
    Picture _sprite;
};
BOOST_DESCRIBE_STRUCT(LocalizedImageData, (), (_localeString, _sprite))

/// Gives its node's `Image` the picture of the current language at that picture's own size, or else the first one.
class LocalizedImage : public Component {
public:
    void UpdateSprite();

private:
    void OnLoaded() override;
    void OnStart() override { UpdateSprite(); }

    std::vector<LocalizedImageData> _imageDatas;

    BOOST_DESCRIBE_CLASS(LocalizedImage, (Component), (), (), (_imageDatas))
};

} // namespace Vorsa
