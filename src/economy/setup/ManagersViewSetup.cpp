/*
 * Maps manager enum values to entries of the configured lists, and makes up random text keys for a
 * manager's name and history.
 */
#include "economy/setup/ManagersViewSetup.h"

#include "engine/scene/Random.h"

namespace Vorsa {

namespace {

constexpr int NamesCount = 207;
constexpr int HistoriesCount = 15;

// With 5 entries, value 7 gives entry 0; a negative value turns into a huge `size_t` and does too.
// An empty list makes `at(0)` throw.
template <class Entry, class Enum> const Entry& EntryFor(const std::vector<Entry>& entries, Enum value) {
    const auto index = static_cast<size_t>(value);
    return entries.at(index < entries.size() ? index : 0);
}

} // namespace

const ManagerViewProperties& ManagersViewSetup::GetViewProperties(ManagerViewType type) const {
    return EntryFor(_viewsProperties, type);
}

const ManagerBonusViewProperties& ManagersViewSetup::GetBonusViewProperties(ManagerBonusType type) const {
    return EntryFor(_bonusSprites, type);
}

std::string ManagersViewSetup::GetRandomNameKey() { return "name_" + std::to_string(Random::Range(1, NamesCount + 1)); }

std::string ManagersViewSetup::GetRandomHistoryKey() {
    return "history_" + std::to_string(Random::Range(1, HistoriesCount + 1));
}

} // namespace Vorsa
