/*
 * Holds the milestone tables of the three kinds of workplace and looks them up by level. The
 * lookups rely on the map's sorted keys, and hand out copies of the milestones.
 */
#include "economy/balance/SpecialUpgradesContainer.h"

#include "economy/records/Workplace.h"

namespace Vorsa::SpecialUpgradesContainer {

namespace {

// The values are level, workers and diamonds. Apart from the first entry, key and level must
// agree, since the lookups go by the key.
const Table ROBBERY_DATA{{0, {1, 0, 2}},     {10, {10, 1, 2}},   {50, {50, 1, 2}},
                         {100, {100, 1, 2}}, {200, {200, 1, 2}}, {400, {400, 1, 2}}};
const Table COLLECTING_DATA{
    {0, {1, 0, 1}}, {20, {20, 0, 15}}, {80, {80, 0, 15}}, {300, {300, 0, 15}}, {500, {500, 0, 15}}};
const Table DELIVERING_DATA{
    {0, {1, 0, 1}}, {20, {20, 0, 15}}, {100, {100, 0, 15}}, {300, {300, 0, 15}}, {500, {500, 0, 15}}};

} // namespace

const Table& GetData(const Workplace& workplace) {
    if (workplace.Kind() == WorkplaceKind::Robbery) return ROBBERY_DATA;
    return workplace.Kind() == WorkplaceKind::Collecting ? COLLECTING_DATA : DELIVERING_DATA;
}

std::vector<SpecialUpgrade> Get(const Workplace& workplace, int64_t start, int64_t end) {
    std::vector<SpecialUpgrade> milestones;
    for (const auto& [key, milestone] : GetData(workplace)) {
        if (key >= start && key <= end) milestones.push_back(milestone);
    }
    return milestones;
}

// upper_bound finds the first key above the level, and the one before it is the last reached: a
// floor at level 50 finds 100 and steps back to 50. Below level 10 it gets the entry with key 0.
std::optional<SpecialUpgrade> GetPrevWithDiamonds(const Workplace& workplace) {
    const Table& table = GetData(workplace);
    const auto next = table.upper_bound(workplace.Level);
    return next != table.begin() ? std::optional(std::prev(next)->second) : std::nullopt;
}

std::optional<SpecialUpgrade> GetNext(const Workplace& workplace) {
    const Table& table = GetData(workplace);
    const auto next = table.upper_bound(workplace.Level);
    // Empty once the last milestone is reached, for a floor at level 400.
    return next != table.end() ? std::optional(next->second) : std::nullopt;
}

} // namespace Vorsa::SpecialUpgradesContainer
