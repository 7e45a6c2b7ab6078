#pragma once

#include "engine/content/Template.h"
#include "engine/render/Picture.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <array>
#include <vector>

namespace Vorsa {

BOOST_DEFINE_ENUM_CLASS(PremiumType, None, Alcohol, Money, Gun, Boxin, Room, Safe, Brothel, Cellar, Dealer, Laboratory)

/// A floor with a story of its own. Its durations, in seconds, replace those of the location's `WorkplaceSetup`.
struct PremiumFloor {
    Template PremiumRobberyTemplate;
    Vorsa::PremiumType PremiumType = PremiumType::None;
    float RobberyDuration = 0;
    float MoveDuration = 0;
    Picture RobberFace;
};
BOOST_DESCRIBE_STRUCT(PremiumFloor, (),
                      (PremiumRobberyTemplate, PremiumType, RobberyDuration, MoveDuration, RobberFace))

/// A location's premium floors by `Robbery::PremiumTypeNumber`; entry 0 stands for the ordinary floor.
struct PremiumFloorsSetup {
    static constexpr std::array Required{"PremiumFloorsData"};

    std::vector<PremiumFloor> PremiumFloorsData;
};
BOOST_DESCRIBE_STRUCT(PremiumFloorsSetup, (), (PremiumFloorsData))

} // namespace Vorsa
