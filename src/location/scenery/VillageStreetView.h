#pragma once

#include "engine/content/Template.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "location/scenery/IRobberySkinController.h"

#include <array>

namespace Vorsa {

class Figure;
class Image;

/// One look of a Village street.
struct VillageStreetSkin {
    static constexpr std::array Required{"_housesSprite", "_oneHouseSprite", "_streetSprite", "_victimSkin", "_props"};

    Picture _housesSprite;
    Picture _oneHouseSprite;
    Picture _streetSprite;
    std::string _victimSkin;
    /// What stands before the victim, and whatever moves in this look.
    Template _props;
};
BOOST_DESCRIBE_STRUCT(VillageStreetSkin, (), (_housesSprite, _oneHouseSprite, _streetSprite, _victimSkin, _props))

/// Dresses a street of the Village, or a tomb of the Desert.
class VillageStreetView : public Component, public IRobberySkinController {
public:
    void Setup(const Robbery& robbery) override;

private:
    Ref<Image> _housesRenderer;
    Ref<Image> _oneHouseRenderer;
    Ref<Image> _streetRenderer;
    std::vector<Config<VillageStreetSkin>> _streetSkins;
    Ref<Figure> _victim;
    Ref<Node> _propsParent;

    BOOST_DESCRIBE_CLASS(VillageStreetView, (Component), (), (),
                         (_housesRenderer, _oneHouseRenderer, _streetRenderer, _streetSkins, _victim, _propsParent))
};

} // namespace Vorsa
