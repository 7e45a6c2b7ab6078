#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "location/scenery/IRobberySkinController.h"

namespace Vorsa {

class Image;

/// One look of a Village street.
struct VillageStreetSkin {
    Picture _housesSprite;
    Picture _oneHouseSprite;
    Picture _streetSprite;
};
BOOST_DESCRIBE_STRUCT(VillageStreetSkin, (), (_housesSprite, _oneHouseSprite, _streetSprite))

/// Dresses a street of the Village.
class VillageStreetView : public Component, public IRobberySkinController {
public:
    void Setup(const Robbery& robbery) override;

private:
    Ref<Image> _housesRenderer;
    Ref<Image> _oneHouseRenderer;
    Ref<Image> _streetRenderer;
    std::vector<Config<VillageStreetSkin>> _streetSkins;

    BOOST_DESCRIBE_CLASS(VillageStreetView, (Component), (), (),
                         (_housesRenderer, _oneHouseRenderer, _streetRenderer, _streetSkins))
};

} // namespace Vorsa
