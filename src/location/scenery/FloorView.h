/*
 * Holds the record of a plain floor's look and the component that puts it on. Setup picks one
 * record from _floorSkins and writes it into the referenced images, label, light and figure. The
 * depth effect is separate: the ParallaxLayers base moves its own layers in late frames and needs
 * nothing from Setup.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/render/Picture.h"
#include "location/scenery/IRobberySkinController.h"
#include "location/scenery/ParallaxLayers.h"

#include <array>

namespace Vorsa {

class Figure;
class Group;
class Image;
class Label;

/// One of the shops that a plain floor of the City can be.
struct CityFloorSkin {
    // The names repeat the members' spelling, so renaming a member means changing it here too. The
    // three grounds, the colour and the boss flag are not listed.
    static constexpr std::array Required{"background", "backgroundBack", "elevator", "lights",
                                         "shop",       "sill",           "window",   "victimSkin"};

    Picture background;
    Picture backgroundBack;
    Picture elevator;
    Picture ground1;
    Picture ground2;
    Picture ground3;
    Picture lights;
    Picture shop;
    Picture sill;
    Picture window;
    // Colours the floor's number as it is, and its light at a quarter of full opacity.
    Color floorColor;
    bool isBossFloor = false;
    std::string victimSkin;
};
BOOST_DESCRIBE_STRUCT(CityFloorSkin, (),
                      (background, backgroundBack, elevator, ground1, ground2, ground3, lights, shop, sill, window,
                       floorColor, isBossFloor, victimSkin))

/// Dresses a plain floor of the City, and gives it depth as it scrolls by.
class FloorView : public ParallaxLayers, public IRobberySkinController {
public:
    void Setup(const Robbery& robbery) override;

private:
    Ref<Label> floorNumberText;
    Ref<Image> background;
    Ref<Image> backgroundBack;
    Ref<Image> elevator;
    Ref<Image> ground1;
    Ref<Image> ground2;
    Ref<Image> ground3;
    Ref<Image> lights;
    Ref<Image> shop;
    Ref<Image> sill;
    Ref<Image> window;
    Ref<Group> light;
    Ref<Figure> _victim;
    // Needs two entries or more, as the one at index 0 is never picked.
    std::vector<Config<CityFloorSkin>> _floorSkins;

    BOOST_DESCRIBE_CLASS(FloorView, (ParallaxLayers), (), (),
                         (floorNumberText, background, backgroundBack, elevator, ground1, ground2, ground3, lights,
                          shop, sill, window, light, _victim, _floorSkins))
};

} // namespace Vorsa
