/*
 * Sorts the entries by income, then writes each row's rank and sum and the grand total, once at
 * the start.
 */
#include "progression/profile/LeaderboardView.h"

#include "core/text/LargeNumber.h"
#include "economy/VorsaContext.h"
#include "engine/render/Label.h"

#include <algorithm>

namespace Vorsa {

namespace {

double Haul(const LeaderboardView::Entry& entry) {
    // A location without a saved record counts as 0, so its row stays on the board.
    const auto location = VorsaContext::DataHelper().GetLocation(entry.location);
    return location ? location->TotalIncomes : 0;
}

} // namespace

void LeaderboardView::OnStart() {
    // The sort is stable, so locations with equal sums keep their order from `_entries`.
    std::ranges::stable_sort(_entries, std::greater(), Haul);
    double total = 0;
    for (size_t rank = 0; rank < _entries.size(); ++rank) {
        Node& row = *_entries[rank].row;
        row.SetSiblingIndex(rank);
        row.Find("./Rank")->Require<Label>().SetText(std::to_string(rank + 1));
        row.Find("./Haul")->Require<Label>().SetText(LargeNumber::ToStringWithDollarChar(Haul(_entries[rank])));
        total += Haul(_entries[rank]);
    }
    _total->SetText(LargeNumber::ToStringWithDollarChar(total));
}

} // namespace Vorsa
