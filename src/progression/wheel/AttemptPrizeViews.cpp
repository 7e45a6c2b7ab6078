/*
 * Gives each kind of wheel slot its prize, and the picture or text to match, from the attempt
 * number. The number picks an entry from a table through `ForAttempt`, whose null for any other
 * attempt leaves the prize as it was. Diamonds and chests come straight from the table, money is
 * scaled by the present income, and bonuses and sets are drawn at random from a stretch of their
 * catalogue.
 */
#include "progression/wheel/AttemptPrizeViews.h"

#include "core/text/LargeNumber.h"
#include "core/text/NumberText.h"
#include "economy/income/IncomeUtils.h"
#include "economy/setup/BonusesSetup.h"
#include "economy/setup/LocationDataContainer.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/scene/Random.h"

#include <algorithm>
#include <array>

namespace Vorsa {
namespace {

constexpr int LastAttempt = 2;
// An initialiser with too few values would still compile and fill the rest with zeros.
template <class T> using ByAttempt = std::array<T, LastAttempt + 1>;

/// The first and the last place of the catalogue that can be drawn.
struct Places {
    int first;
    int last;
};

constexpr ByAttempt<int> DiamondsByAttempt{5, 10, 15};
constexpr ByAttempt<double> IncomeSecondsByAttempt{120, 180, 240};
constexpr ByAttempt<Places> BonusesByAttempt{{{0, 3}, {0, 5}, {6, 10}}};
constexpr ByAttempt<Places> SetsByAttempt{{{0, 3}, {3, 5}, {6, 11}}};
constexpr ByAttempt<ChestType> ChestsByAttempt{ChestType::BRONZE, ChestType::GOLD, ChestType::PLATINUM};

template <class T> const T* ForAttempt(const ByAttempt<T>& table, int attempt) {
    return attempt >= 0 && attempt <= LastAttempt ? &table[static_cast<size_t>(attempt)] : nullptr;
}

/// Places beyond the end of the catalogue are left out.
template <class T> const T& DrawFrom(const std::vector<T>& catalogue, Places places) {
    // With 8 entries, places 6 to 10 shrink to 6 and 7. With 5 entries both ends become 4, so the
    // last entry is drawn. An empty catalogue makes `at` throw.
    const int last = std::min(places.last, static_cast<int>(catalogue.size()) - 1);
    return catalogue.at(static_cast<size_t>(Random::Range(std::min(places.first, last), last + 1)));
}

} // namespace

void DiamondPrizeRoullette::Setup(int attempt) {
    if (const int* count = ForAttempt(DiamondsByAttempt, attempt)) {
        _diamondsCount = *count;
        _countText->SetText(std::to_string(*count));
    }
}

void RouletteMoneyPrizeView::Setup(int attempt) {
    if (const double* seconds = ForAttempt(IncomeSecondsByAttempt, attempt)) {
        // At an income of 50 per second, attempt 0 gives 120 * 50 = 6000 and attempt 2 gives
        // 12000.
        _moneyCount = *seconds * IncomeUtils::GetGlobalActiveIncomePerSecond(*_locationDataContainer);
        _countText->SetText(LargeNumber::ToString(_moneyCount));
    }
}

void RouletteSkullView::OnStart() {
    _image->picture = _moneySprite;
    _countText->SetText(LargeNumber::ToString(MoneyCount()));
}

void RouletteSkullView::Setup(int attempt) {
    if (attempt == LastAttempt) {
        _image->picture = _skullSprite;
        _countText->SetText("");
    } else if (ForAttempt(IncomeSecondsByAttempt, attempt)) {
        _image->picture = _moneySprite;
        // Named with its class, because a plain `Setup(attempt)` would call this override again
        // without end.
        RouletteMoneyPrizeView::Setup(attempt);
    }
}

void RouletteBonusView::Setup(int attempt) {
    if (const Places* places = ForAttempt(BonusesByAttempt, attempt))
        _bonusData = &DrawFrom(_bonusesSetup->BonusesData, *places);
    // Null only if no bonus was ever set; for an attempt outside the table this shows the held one
    // again.
    if (_bonusData) Setup(*_bonusData);
}

void RouletteBonusView::Setup(const Vorsa::BonusData& data) {
    _bonusData = &data;
    _image->picture = data.BonusImage;
    _valueText->SetText("x" + NumberText::Format(data.WholeRatio()));
}

void RouletteSetPrizeView::Setup(int attempt) {
    if (const Places* places = ForAttempt(SetsByAttempt, attempt))
        Setup(DrawFrom(_bonusesSetup->BonusesSetData, *places));
}

void RouletteSetPrizeView::Setup(const Vorsa::BonusSetData& data) {
    _setData = &data;
    _image->picture = data.FullImage;
}

void RoulletteChestPrizeView::Setup(int attempt) {
    if (const auto* type = ForAttempt(ChestsByAttempt, attempt)) {
        _chestType = *type;
        // Throws if `_sprites` has no picture for the type.
        _image->picture = _sprites.at(*type);
    }
}

} // namespace Vorsa
