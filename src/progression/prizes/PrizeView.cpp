/*
 * Turns a prize into a picture, with one class for each way of showing it. The diamond picture is
 * fixed, the bonus and prem pictures come from what the prize refers to, and the pack picture is
 * chosen by an ordered list of rules.
 */
#include "progression/prizes/PrizeView.h"

#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Picture.h"
#include "location/bonuses/BonusUiView.h"
#include "progression/prizes/PremProductsInfo.h"

#include <stdexcept>

namespace Vorsa {
namespace {

Picture PrizePicture(std::string_view name) { return Picture("Prizes/" + std::string(name)); }

} // namespace

void DiamondPrizeView::SetPrizeItem(const PrizeItem&) { _image->picture = PrizePicture("diamond_big"); }

void BonusPrizeView::SetPrizeItem(const PrizeItem& prize) {
    // `at` throws `std::out_of_range` when the prize has no bonus, so `front` below is not reached
    // with an empty vector.
    _bonusView->Setup(prize.BonusNumbers.at(0), prize.DurationDivider);
    if (auto* card = Get<BonusUiView>()) card->Setup(prize.BonusNumbers.front());
    if (_countText) _countText->SetText(std::to_string(prize.BonusesCount));
}

std::string_view PackPrizeView::PictureName(const PrizeItem& prize) {
    const size_t bonuses = prize.BonusNumbers.size();
    // The first row that holds wins, so the order matters: 20 diamonds also pass the tests for 7,
    // 3 and 1, but must give "diamonds_bag". A lone bonus matches no row.
    const std::pair<bool, std::string_view> rules[] = {
        {!prize.Image.empty(), prize.Image},
        {prize.BronzeChestsCount > 0 && prize.GoldChestsCount > 0 && prize.PlatinumChestsCount > 0, "chests"},
        {prize.BronzeChestsCount > 0, "bronze_chest"},
        {prize.GoldChestsCount > 0, "gold_chest"},
        {prize.PlatinumChestsCount > 0, "platinum_chest"},
        {bonuses == 3, "small_set"},
        {bonuses == 2, "two_bonuses"},
        {bonuses > 3, "get_bonus"},
        {prize.DiamondsCount >= 30, "diamonds_handbag"},
        {prize.DiamondsCount >= 15, "diamonds_bag"},
        {prize.DiamondsCount >= 7, "necklace"},
        {prize.DiamondsCount >= 3, "three_diamonds"},
        {prize.DiamondsCount >= 1, "diamond"},
        {prize.MoneyCountMinutes >= 10, "money_3"},
        {prize.MoneyCountMinutes >= 5, "money_2"},
        {prize.MoneyCountMinutes > 0, "money_1"},
    };
    // The name may point into `prize.Image`, so it is valid only as long as the prize is.
    for (const auto& [holds, name] : rules)
        if (holds) return name;
    throw std::invalid_argument("No icon found for pack");
}

void PackPrizeView::SetPrizeItem(const PrizeItem& prize) { _image->picture = PrizePicture(PictureName(prize)); }

// A pack with no entry among the products makes `Get` throw `std::out_of_range`.
void PremPrizeView::SetPrizeItem(const PrizeItem& prize) {
    _image->picture = _productsInfo->Get(prize.PremPurchaseType).SmallImage;
}

} // namespace Vorsa
