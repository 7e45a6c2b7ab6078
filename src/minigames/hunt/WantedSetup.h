#pragma once

#include "economy/records/WantedPerson.h"
#include "engine/render/Picture.h"

#include <array>
#include <string>
#include <vector>

namespace Vorsa {

/// The faces and names that wanted persons are made from.
class WantedPersonsViewSetup {
public:
    static constexpr std::array Required{"_faces", "_nameKeys"};

    /// An unknown view type gets the face of `NONE`.
    Picture GetFaceSprite(WantedPersonViewType viewType) const;
    const std::string& GetRandomNameKey() const;

private:
    /// By view type.
    std::vector<Picture> _faces;
    std::vector<std::string> _nameKeys;
    BOOST_DESCRIBE_CLASS(WantedPersonsViewSetup, (), (), (), (_faces, _nameKeys))
};

/// The pictures of the weapons that hunts pay.
class WeaponSetup {
public:
    static constexpr std::array Required{"_weaponImage"};

    /// No picture for an unknown number.
    Picture TryGetWeaponView(int weaponNumber) const;

private:
    std::vector<Picture> _weaponImage;
    BOOST_DESCRIBE_CLASS(WeaponSetup, (), (), (), (_weaponImage))
};

} // namespace Vorsa
