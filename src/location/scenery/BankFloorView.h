/*
 * Holds the data of a floor's look and the component that applies it. A skin is plain content:
 * pictures, colours, a name and a template. The view keeps a list of such skins beside references
 * to the scene's images and parents, and Setup() copies the chosen skin onto them. Both types are
 * described to Boost.Describe, so their fields can be reached by name.
 */
#pragma once

#include "engine/content/Template.h"
#include "engine/math/Color.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "location/scenery/IRobberySkinController.h"

#include <array>

namespace Vorsa {

// A forward declaration is enough while the header only names Ref<Image>; code that touches an
// image must include its header.
class Image;

/// One look of a Bank floor and its vault.
struct BankFloorSkin {
    // These strings must match the member names exactly. The compiler does not check them, so
    // renaming a field means changing its entry here too. The three laser colours are not listed.
    static constexpr std::array Required{"_background",  "_wall",          "_columns",       "_ground",
                                         "_bag",         "_storageDoor",   "_storageGround", "_storageWall",
                                         "_storagePrey", "_storagePreyUp", "_skinName",      "_props"};

    Picture _background;
    Picture _wall;
    Picture _columns;
    Picture _ground;
    Picture _bag;
    Picture _storageDoor;
    Picture _storageGround;
    Picture _storageWall;
    Picture _storagePrey;
    Picture _storagePreyUp;
    // The colours go to three separate groups: this one to _storageLasersParent, _laserColor to
    // _lasersParent and _laserOnStorageColor to _onStorageLasersParent.
    Color _storageLaserColor;
    Color _laserColor;
    Color _laserOnStorageColor;
    // Not drawn by the view, but handed to the floor's RobberyController.
    std::string _skinName;
    /// The staff, and whatever else moves in this look.
    Template _props;
};
// A new field has to be added here as well, or reflection will not see it.
BOOST_DESCRIBE_STRUCT(BankFloorSkin, (),
                      (_background, _wall, _columns, _ground, _bag, _storageDoor, _storageGround, _storageWall,
                       _storagePrey, _storagePreyUp, _storageLaserColor, _laserColor, _laserOnStorageColor, _skinName,
                       _props))

/// Dresses a floor of the Bank, and tells the floor which loot its collector is to be seen with.
class BankFloorView : public Component, public IRobberySkinController {
public:
    void Setup(const Robbery& robbery) override;

private:
    // Each image takes the skin's picture of the matching name, and Setup() dereferences them all
    // without a check, so each must be assigned.
    Ref<Image> _backgroundRenderer;
    Ref<Image> _wallRenderer;
    Ref<Image> _columnsRenderer;
    Ref<Image> _groundRenderer;
    Ref<Image> _bagRenderer;
    Ref<Image> _storageDoorRenderer;
    Ref<Image> _storageGroundRenderer;
    Ref<Image> _storageWallRenderer;
    Ref<Image> _storagePreyRenderer;
    Ref<Image> _storagePreyUpRenderer;
    // Searched by the robbery's SkinNumber through SkinOf().
    std::vector<Config<BankFloorSkin>> _floorSkins;
    Ref<Node> _lasersParent;
    Ref<Node> _storageLasersParent;
    Ref<Node> _onStorageLasersParent;
    Ref<Node> _propsParent;

    // The last group is the one for private members; the empty ones before it stand for public and
    // protected.
    BOOST_DESCRIBE_CLASS(BankFloorView, (Component), (), (),
                         (_backgroundRenderer, _wallRenderer, _columnsRenderer, _groundRenderer, _bagRenderer,
                          _storageDoorRenderer, _storageGroundRenderer, _storageWallRenderer, _storagePreyRenderer,
                          _storagePreyUpRenderer, _floorSkins, _lasersParent, _storageLasersParent,
                          _onStorageLasersParent, _propsParent))
};

} // namespace Vorsa
