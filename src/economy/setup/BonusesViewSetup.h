#pragma once

#include "engine/render/Picture.h"

#include <boost/describe.hpp>

#include <array>
#include <vector>

namespace Vorsa {

struct Bonus;
struct BonusData;

/// The card behind a bonus and the star on it. Every bonus gets the first picture of each list.
class BonusesViewSetup {
public:
    static constexpr std::array Required{"_backgrounds", "_stars"};

    Picture GetBackground(const Bonus& /*bonus*/) const { return _backgrounds.at(0); }
    Picture GetBackground(const BonusData& /*data*/) const { return _backgrounds.at(0); }
    Picture GetStar(const Bonus& /*bonus*/) const { return _stars.at(0); }
    Picture GetStar(const BonusData& /*data*/) const { return _stars.at(0); }

private:
    std::vector<Picture> _backgrounds;
    std::vector<Picture> _stars;
    BOOST_DESCRIBE_CLASS(BonusesViewSetup, (), (), (), (_backgrounds, _stars))
};

} // namespace Vorsa
