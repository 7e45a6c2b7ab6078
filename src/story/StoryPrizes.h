#pragma once

#include <functional>
#include <string>

namespace Vorsa {
struct BonusesSetup;
}

/// The prizes that the story pays, and the nudges towards where they have gone.
namespace Vorsa::StoryPrizes {

/// Each opens the prize dialog; the action runs when the player collects.
void OfferBonuses(std::function<void()> onCollected);
void OfferChests(const std::string& titleKey, std::function<void()> onCollected);
void OfferTenthStreetPrize();

/// Pay the same goods without a dialog.
void GrantBonuses(const BonusesSetup& catalogue);
void GrantChests();

} // namespace Vorsa::StoryPrizes
