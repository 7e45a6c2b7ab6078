#pragma once

#include "engine/content/Config.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Vorsa {

struct Robbery;

/// The look of an ordinary floor; a component beside its `RobberyController`.
class IRobberySkinController {
public:
    virtual void Setup(const Robbery& robbery) = 0;

protected:
    ~IRobberySkinController() = default;

    /// Skins are numbered from 1, so the first entry is never used; a number outside the list takes the nearest.
    template <class Skin> static const Skin& SkinOf(const std::vector<Config<Skin>>& skins, int number) {
        if (skins.size() < 2) throw std::invalid_argument("a floor needs at least two skins");
        return *skins[static_cast<size_t>(std::clamp(number, 1, static_cast<int>(skins.size()) - 1))];
    }
};

} // namespace Vorsa
