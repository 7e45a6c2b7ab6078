#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace Vorsa {

struct Workplace;

/// A milestone level and what reaching it brings.
struct SpecialUpgrade {
    int64_t Level;
    int64_t WorkersCountBonus;
    int64_t DiamondsCountBonus;
};

/// The milestones of each kind of workplace, keyed by level. The one for level 1 has the key 0, so that no upgrade
/// ever reaches it.
namespace SpecialUpgradesContainer {

using Table = std::map<int64_t, SpecialUpgrade>;

const Table& GetData(const Workplace& workplace);
/// Those with `start` <= key <= `end`.
std::vector<SpecialUpgrade> Get(const Workplace& workplace, int64_t start, int64_t end);
/// The last one that the workplace has reached.
std::optional<SpecialUpgrade> GetPrevWithDiamonds(const Workplace& workplace);
std::optional<SpecialUpgrade> GetNext(const Workplace& workplace);

} // namespace SpecialUpgradesContainer

} // namespace Vorsa
