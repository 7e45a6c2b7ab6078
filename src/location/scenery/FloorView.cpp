/*
 * Copies one skin, picked by the robbery's SkinNumber, onto the floor's images, label, light and
 * figure.
 */
#include "location/scenery/FloorView.h"

#include "economy/records/Workplace.h"
#include "engine/figure/Figure.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Group.h"

namespace Vorsa {

void FloorView::Setup(const Robbery& robbery) {
    constexpr float LightAlpha = 0.25f;
    // Among 4 entries, number 7 takes the last, at index 3. With fewer than two this throws before
    // anything has changed.
    const CityFloorSkin& skin = SkinOf(_floorSkins, robbery.SkinNumber);
    background->picture = skin.background;
    backgroundBack->picture = skin.backgroundBack;
    elevator->picture = skin.elevator;
    ground1->picture = skin.ground1;
    ground2->picture = skin.ground2;
    ground3->picture = skin.ground3;
    lights->picture = skin.lights;
    shop->picture = skin.shop;
    sill->picture = skin.sill;
    window->picture = skin.window;
    // A boss floor's number keeps its own colour, though its light is still tinted.
    if (!skin.isBossFloor) floorNumberText->color = skin.floorColor;
    light->tint = skin.floorColor.WithAlpha(LightAlpha);
    _victim->SetSkin(skin.victimSkin);
}

} // namespace Vorsa
