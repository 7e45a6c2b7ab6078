/*
 * Lists the game's tables, checks that a loaded save is whole and answers queries over its
 * records. Most queries fetch a full table and narrow it with `Where`, `In` and `First`, while
 * those for a location, a manager or a workplace's bonus look the record up by its key.
 * `CheckWhole` reports a damaged save by throwing `DatabaseError`.
 */
#include "economy/VorsaDataHelper.h"

#include "core/data/HashedData.h"
#include "core/data/RecordType.h"
#include "core/data/SqlManager.h"
#include "core/util/EnumName.h"
#include "economy/balance/LocationUtils.h"
#include "economy/records/Task.h"
#include "economy/records/WantedPerson.h"

#include <boost/describe/enum.hpp>
#include <boost/mp11/algorithm.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace Vorsa {

namespace {

// Takes the list by value and erases from that, so a caller's own list keeps its entries. The
// order stays the same. The pointers must not be null, as each is dereferenced.
template <class List, class Predicate> List Where(List records, Predicate keep) {
    std::erase_if(records, [&](const auto& record) { return !keep(*record); });
    return records;
}

// Needs records with a `LocationType` field.
template <class List> List In(LocationType location, List records) {
    return Where(std::move(records), [=](const auto& record) { return record.LocationType == location; });
}

template <class List> typename List::value_type First(const List& records) {
    return records.empty() ? nullptr : records.front();
}

} // namespace

// The base tables stay in front. A new kind of record has to be added here to be among the store's
// types.
RecordTypes VorsaDataHelper::GetDatabaseTypes() const {
    RecordTypes types = DataHelper::GetDatabaseTypes();
    types.insert(types.end(), {&RecordType::Of<Location>(), &RecordType::Of<Robbery>(), &RecordType::Of<Collecting>(),
                               &RecordType::Of<Delivering>(), &RecordType::Of<Manager>(), &RecordType::Of<Bonus>(),
                               &RecordType::Of<WantedPerson>(), &RecordType::Of<Task>()});
    return types;
}

void VorsaDataHelper::CheckWhole() {
    const auto check = [&](LocationType location) {
        // Read without the check of its hash, which would write: a value that fails it counts for nothing.
        const auto bought = Get<HashedLong>(LocationUtils::FloorsBoughtKey(location));
        const int64_t floorsBought = bought && bought->GetHash() == bought->Hash ? bought->Value : 0;
        const bool floors = !GetRobberyWorkplaces(location).empty();
        const bool lift = GetCollectingWorkplace(location) != nullptr;
        const bool delivery = GetDeliveringWorkplace(location) != nullptr;
        const std::string name = EnumName(location);
        // A count of 3 with no floor record throws, while a count of 0 passes with or without
        // floors.
        if (floorsBought > 0 && !floors)
            throw DatabaseError(
                fmt::format("it says that {} {} bought in the {} but holds none of them, so it has been "
                            "cut or edited",
                            floorsBought, floorsBought > 1 ? "floors were" : "floor was", name));
        // Lift and delivery without floors pass, as does a location with none of the three. Floors
        // and a delivery without a lift are reported as floors without their lift; a lift alone,
        // as a lift without its delivery.
        if ((floors || lift || delivery) && !(lift && delivery))
            throw DatabaseError(fmt::format("it holds the {}'s {} without its {}, so it has been cut or edited", name,
                                            floors ? "floors"
                                            : lift ? "lift"
                                                   : "delivery",
                                            lift ? "delivery" : "lift"));
    };
    // Goes through the described enumerators, so a location newly described in `LocationType` is
    // checked without a change here. The first failure ends the check.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<LocationType>>(
        [&](auto enumerator) { check(enumerator.value); });
}

// Each pointer converts to the base type `Workplace` on insertion, which lets three tables share
// one list.
VorsaDataHelper::Workplaces VorsaDataHelper::GetAllWorkplaces() {
    Workplaces all;
    std::ranges::move(Get<Delivering>(), std::back_inserter(all));
    std::ranges::move(Get<Collecting>(), std::back_inserter(all));
    std::ranges::move(Get<Robbery>(), std::back_inserter(all));
    return all;
}

VorsaDataHelper::Workplaces VorsaDataHelper::GetAllWorkplaces(LocationType location) {
    return In(location, GetAllWorkplaces());
}

std::shared_ptr<Delivering> VorsaDataHelper::GetDeliveringWorkplace(LocationType location) {
    return First(In(location, Get<Delivering>()));
}

std::shared_ptr<Collecting> VorsaDataHelper::GetCollectingWorkplace(LocationType location) {
    return First(In(location, Get<Collecting>()));
}

std::vector<std::shared_ptr<Robbery>> VorsaDataHelper::GetRobberyWorkplaces(LocationType location) {
    return In(location, Get<Robbery>());
}

// Floor numbers start from 1 in each location, so the number is only looked for among this
// location's floors.
std::shared_ptr<Robbery> VorsaDataHelper::GetRobberyWorkplace(LocationType location, int64_t number) {
    return First(Where(GetRobberyWorkplaces(location), [=](const Robbery& floor) { return floor.Number == number; }));
}

std::shared_ptr<Location> VorsaDataHelper::GetLocation(LocationType location) { return Get<Location>(location); }

std::shared_ptr<Manager> VorsaDataHelper::GetManager(const Workplace& workplace) {
    return Get<Manager>(workplace.ManagerId);
}

// Only this location's workplaces are considered: one of its managers who is posted elsewhere
// still counts as free here, but not in `GetAllFreeManagers`.
VorsaDataHelper::Managers VorsaDataHelper::GetFreeDefaultManagers(LocationType location) {
    return Where(In(location, GetManagersOutside(GetAllWorkplaces(location))),
                 [](const Manager& manager) { return !manager.IsSpecial; });
}

VorsaDataHelper::Managers VorsaDataHelper::GetAllFreeManagers() { return GetManagersOutside(GetAllWorkplaces()); }

VorsaDataHelper::Managers VorsaDataHelper::GetFreeSpecialManagers() {
    return Where(GetAllFreeManagers(), [](const Manager& manager) { return manager.IsSpecial; });
}

// Gathers the ids first, so that each manager takes one lookup instead of a scan of the
// workplaces. With no workplaces, all managers are free.
VorsaDataHelper::Managers VorsaDataHelper::GetManagersOutside(const Workplaces& workplaces) {
    std::set<int> held;
    for (const auto& workplace : workplaces) held.insert(workplace->ManagerId);
    return Where(Get<Manager>(), [&](const Manager& manager) { return !held.contains(manager.Id); });
}

std::shared_ptr<Bonus> VorsaDataHelper::GetBonus(const Workplace& workplace) {
    auto bonus = Get<Bonus>(workplace.BonusId);
    // A start time of 0 marks a bonus that lies in the inventory, so it does not count as running
    // even if the id matches.
    return bonus && bonus->StartTime != 0 && bonus->LocationType == workplace.LocationType ? bonus : nullptr;
}

// Looks at the location and not at the start time. It relies on inventory bonuses having another
// location, such as the `LocationType::None` that `RepairBonuses` gives them.
BonusList VorsaDataHelper::GetActiveBonuses(const Location& location) { return In(location.Type, GetAllBonuses()); }

BonusList VorsaDataHelper::GetAvailableBonuses() {
    return Where(GetAllBonuses(), [](const Bonus& bonus) { return bonus.StartTime == 0; });
}

BonusList VorsaDataHelper::GetAllBonuses() { return Get<Bonus>(); }

} // namespace Vorsa
