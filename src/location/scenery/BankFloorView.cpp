/*
 * Applies one skin, picked by the robbery's skin number, to a floor in a single pass. Pictures and
 * laser colours are set on nodes that already exist, the skin's name goes to the
 * RobberyController, and the props are created new.
 */
#include "location/scenery/BankFloorView.h"

#include "economy/records/Workplace.h"
#include "engine/render/Image.h"
#include "location/workplaces/RobberyController.h"

namespace Vorsa {
namespace {

void ColourLasers(const Node& parent, Color color) {
    // Reaches the images below the parent, so a laser added there needs no field of its own.
    for (Image* laser : parent.GetAllInChildren<Image>()) laser->color = color;
}

} // namespace

void BankFloorView::Setup(const Robbery& robbery) {
    const BankFloorSkin& skin = SkinOf(_floorSkins, robbery.SkinNumber);
    _backgroundRenderer->picture = skin._background;
    _wallRenderer->picture = skin._wall;
    _columnsRenderer->picture = skin._columns;
    _groundRenderer->picture = skin._ground;
    _bagRenderer->picture = skin._bag;
    _storageDoorRenderer->picture = skin._storageDoor;
    _storageGroundRenderer->picture = skin._storageGround;
    _storageWallRenderer->picture = skin._storageWall;
    _storagePreyRenderer->picture = skin._storagePrey;
    _storagePreyUpRenderer->picture = skin._storagePreyUp;
    // The controller must sit on this same node.
    GetNode().Require<RobberyController>().SetSkinName(skin._skinName);
    ColourLasers(*_lasersParent, skin._laserColor);
    ColourLasers(*_storageLasersParent, skin._storageLaserColor);
    ColourLasers(*_onStorageLasersParent, skin._laserOnStorageColor);
    // Nothing here removes earlier props, so a second Setup() on the same floor would add a second
    // set.
    skin._props.Instantiate(_propsParent.Get());
}

} // namespace Vorsa
