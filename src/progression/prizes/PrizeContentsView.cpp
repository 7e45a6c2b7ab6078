/*
 * Builds a list of rows from one prize, each instantiated from the template under this node.
 * Showing starts by clearing what the previous prize left, so calls can follow one another. Money
 * gets no row.
 */
#include "progression/prizes/PrizeContentsView.h"

#include "economy/prizes/ChestType.h"
#include "economy/setup/BonusesSetup.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Picture.h"
#include "progression/prizes/PrizeItem.h"
#include "ui/localization/LocalizedText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Vorsa {

void PrizeContentsView::Show(const PrizeItem& prize) {
    Hide();
    GetNode().SetActive(true);
    if (prize.DiamondsCount > 0) AddRow(Picture("Icons/gem"), "PrizeContents_diamonds", 0, prize.DiamondsCount);
    const auto& bonuses = _bonusesSetup->BonusesData;
    for (const int number : prize.BonusNumbers) {
        // With no entries `last` would be -1, and `std::clamp` is undefined when the upper bound
        // lies below the lower.
        if (bonuses.empty()) break;
        const auto last = static_cast<int>(bonuses.size()) - 1;
        // A number out of range takes the nearest entry: in a catalogue of 12, 15 reads entry 11
        // and -1 reads entry 0.
        const BonusData& bonus = bonuses[static_cast<size_t>(std::clamp(number, 0, last))];
        AddRow(bonus.BonusImage, "PrizeContents_bonus", std::llround(bonus.WholeRatio()), prize.BonusesCount);
    }
    const std::tuple<ChestType, const char*, const char*> chests[]{
        {ChestType::BRONZE, "Prizes/bronze_chest", "Chest_bronze"},
        {ChestType::GOLD, "Prizes/gold_chest", "Chest_gold"},
        {ChestType::PLATINUM, "Prizes/platinum_chest", "Chest_platinum"},
    };
    for (const auto& [type, picture, name] : chests)
        if (const int count = prize.ChestsCount(type); count > 0) AddRow(Picture(picture), name, 0, count);
}

void PrizeContentsView::Hide() {
    // Every child of the node is taken for a row and destroyed, so nothing else may be kept under
    // it.
    for (const auto& row : GetNode().Children()) {
        row->SetActive(false);
        row->Destroy();
    }
    GetNode().SetActive(false);
}

void PrizeContentsView::AddRow(Picture icon, const std::string& textKey, int64_t ratio, int64_t count) {
    Node& row = _rowTemplate.Instantiate(&GetNode());
    row.Find("Icon")->Require<Image>().picture = icon;
    row.Find("Name")->Require<LocalizedText>().SetText(textKey, {ratio});
    row.Find("Count")->Require<Label>().SetText(fmt::format("x{}", count));
}

} // namespace Vorsa
