/*
 * Dresses a street from the one skin that the robbery's SkinNumber picks: three pictures, the
 * victim's skin, and props created under _propsParent.
 */
#include "location/scenery/VillageStreetView.h"

#include "economy/records/Workplace.h"
#include "engine/figure/Figure.h"
#include "engine/render/Image.h"

namespace Vorsa {

void VillageStreetView::Setup(const Robbery& robbery) {
    const VillageStreetSkin& skin = SkinOf(_streetSkins, robbery.SkinNumber);
    _housesRenderer->picture = skin._housesSprite;
    _oneHouseRenderer->picture = skin._oneHouseSprite;
    _streetRenderer->picture = skin._streetSprite;
    _victim->SetSkin(skin._victimSkin);
    skin._props.Instantiate(_propsParent.Get());
}

} // namespace Vorsa
