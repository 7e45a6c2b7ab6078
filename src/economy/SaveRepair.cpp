/*
 * Walks through the loaded store and brings values that are out of range back into it. The hashed
 * values are read first, then come locations with their workplaces, managers, bonuses and rewards,
 * each measured against the game's settings. Changes to fields go through `Correct`, directly or
 * by way of `Limit`, so they are logged and a sound field is left unwritten. The whole pass runs
 * when the component is created with an open store, and again whenever the store reports that it
 * was replaced.
 */
#include "economy/SaveRepair.h"

#include "core/data/HashedData.h"
#include "economy/VorsaContext.h"
#include "economy/balance/GameBalance.h"
#include "economy/records/Task.h"
#include "economy/records/WantedPerson.h"
#include "economy/setup/BonusesSetup.h"
#include "economy/setup/LocationDataContainer.h"
#include "economy/setup/SettingsHolder.h"
#include "economy/wallet/Money.h"
#include "progression/tasks/TaskCatalogue.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <limits>
#include <set>

namespace Vorsa {

namespace {

// Passed as the upper limit where only a negative value is wrong.
constexpr int64_t Unlimited = std::numeric_limits<int64_t>::max();
/// Far above any manager's skill, yet low enough for the workers' timing to stay sound.
constexpr float HighestSkill = 10;
/// Each bonus of a reward becomes a record of its own.
constexpr int MostRewardItems = 100;

// `type_identity_t` keeps `sound` out of the template deduction, so the field alone sets the type
// and a plain 0 or 1 converts to it.
template <class Value> void Correct(std::string_view field, Value& value, std::type_identity_t<Value> sound) {
    if (value == sound) return;
    spdlog::warn("[SaveRepair] {} is out of range in the saved game", field);
    value = sound;
}

template <class Value>
void Limit(std::string_view field, Value& value, std::type_identity_t<Value> min, std::type_identity_t<Value> max) {
    // The test asks for `value >= min` because NaN fails each comparison: a NaN ratio with a
    // minimum of 1 becomes 1 instead of slipping through.
    Correct(field, value, value >= min ? std::min(value, max) : min);
}

/// Reading a value that fails its check resets it and raises an error. Raised here, the error cuts short neither the
/// start-up nor the building of a scene.
template <class Row, class Value> void CheckValues(DataStore& store, Value (DataStore::*read)(std::string_view)) {
    for (const auto& row : store.Get<Row>()) {
        // The try block sits inside the loop, so one corrupt row is logged and the rows after it
        // are still read.
        try {
            (store.*read)(row->PrefName);
        } catch (const CorruptValueError& error) {
            spdlog::error("[SaveRepair] {}", error.what());
        }
    }
}

void RepairLocation(VorsaDataHelper& store, const LocationData& data) {
    if (const auto location = store.GetLocation(data.Type)) {
        if (data.Type == LocationType::City) Correct("Location.Purchased", location->Purchased, true);
        Limit("Location.ManagerPurchasesCount", location->ManagerPurchasesCount, 0, Unlimited);
    }
    // Counts floors only, since `&&` skips the increment for the lift and the delivery. With a
    // maximum of 5, the sixth floor is moved to `LocationType::None`, where queries for this
    // location no longer find it.
    int64_t floors = 0;
    for (const auto& workplace : store.GetAllWorkplaces(data.Type)) {
        const bool isFloor = workplace->Kind() == WorkplaceKind::Robbery;
        if (isFloor && ++floors > data.MaxRobberyCount)
            Correct("The number of floors", workplace->LocationType, LocationType::None);
        Correct("Workplace.Purchased", workplace->Purchased, true);
        // A floor whose number is out of range takes its place in the list: the third floor,
        // numbered 0, becomes 3. Lift and delivery are numbered 1.
        if (!isFloor || workplace->Number < 1 || workplace->Number > data.MaxRobberyCount)
            Correct("Workplace.Number", workplace->Number, isFloor ? floors : 1);
        // The limit is worked out after the number is corrected, because the workplace itself is
        // passed in. A level of 0 or less is raised to 1 for this search, as that is where it will
        // end.
        Limit("Workplace.Level", workplace->Level, 1,
              GameBalance::LastLevelWithFigures(data.SetupOf(workplace->Kind()), *workplace,
                                                std::max<int64_t>(workplace->Level, 1)));
        Limit("Workplace.BagMoney", workplace->BagMoney, 0, MaxMoney);
    }
}

// A manager of an unknown location moves to the first one in the list, so `locations` must not be
// empty.
void RepairManagers(VorsaDataHelper& store, const std::vector<const LocationData*>& locations) {
    for (const auto& manager : store.Get<Manager>()) {
        if (std::ranges::find(locations, manager->LocationType, &LocationData::Type) == locations.end())
            Correct("Manager.LocationType", manager->LocationType, locations.front()->Type);
        Limit("Manager.BonusValue", manager->BonusValue, 0, HighestSkill);
    }
}

// The limits are the largest ratios in the catalogue, which must therefore hold at least one
// bonus: `std::ranges::max` has no result for an empty range.
void RepairBonuses(VorsaDataHelper& store, const BonusesSetup& catalogue) {
    const int fastest = std::ranges::max(catalogue.BonusesData, {}, &BonusData::SpeedRatio).SpeedRatio;
    const int largest = std::ranges::max(catalogue.BonusesData, {}, &BonusData::CapacityRatio).CapacityRatio;
    // Only a started bonus of a known type claims a pair here, because `&&` stops before `emplace`
    // for the others. Of two started bonuses with the same type and location, the first in the
    // list keeps its place.
    std::set<std::pair<LocationType, BonusType>> running;
    for (const auto& bonus : store.GetAllBonuses()) {
        Limit("Bonus.SpeedRatio", bonus->SpeedRatio, 1, static_cast<float>(fastest));
        Limit("Bonus.CapacityRatio", bonus->CapacityRatio, 1, largest);
        // Speeds multiply, which only stays finite because a location runs one bonus of each type.
        const bool mayRun = bonus->StartTime != 0 && catalogue.Find(bonus->Type) &&
                            running.emplace(bonus->LocationType, bonus->Type).second;
        if (!mayRun) Correct("Bonus.LocationType", bonus->LocationType, LocationType::None);
    }
}

void RepairRewards(VorsaDataHelper& store, const BonusesSetup& catalogue) {
    const int lastBonus = static_cast<int>(catalogue.BonusesData.size()) - 1;
    for (const auto& task : store.Get<Task>()) {
        // Setup numbers count from 1, so the size of the catalogue is itself valid. The test comes
        // first to spare a deleted task the limits below.
        if (task->SetupNumber < 1 || task->SetupNumber > std::ssize(TaskCatalogue())) {
            spdlog::warn("[SaveRepair] The unknown task {} is deleted", task->SetupNumber);
            store.Delete(task);
            continue;
        }
        Limit("Task.BonusNumber", task->BonusNumber, 0, lastBonus);
        Limit("Task.BonusCount", task->BonusCount, 0, MostRewardItems);
        // Without chests the type has no effect on the reward, so it is left as it is.
        if (task->ChestCount > 0) Limit("Task.ChestType", task->ChestType, ChestType::BRONZE, ChestType::PLATINUM);
        Limit("Task.DiamondsCount", task->DiamondsCount, 0, Unlimited);
        Limit("Task.MoneyCountMinutes", task->MoneyCountMinutes, 0, MaxMoney);
    }
    for (const auto& person : store.Get<WantedPerson>()) {
        Limit("WantedPerson.BonusNumber", person->BonusNumber, 0, lastBonus);
        Limit("WantedPerson.BonusesCount", person->BonusesCount, 0, MostRewardItems);
        Limit("WantedPerson.DiamondsReward", person->DiamondsReward, 0, Unlimited);
        Limit("WantedPerson.Price", person->Price, 0, MaxMoney);
    }
}

void RepairSave() {
    VorsaDataHelper& store = VorsaContext::DataHelper();
    const SettingsHolder& settings = VorsaContext::SettingsHolder();
    CheckValues<HashedLong>(store, &DataStore::GetLong);
    CheckValues<HashedDouble>(store, &DataStore::GetDouble);
    CheckValues<HashedString>(store, &DataStore::GetString);

    const auto locations = settings.LocationDataContainer->GetAll();
    for (const LocationData* location : locations) RepairLocation(store, *location);
    RepairManagers(store, locations);
    RepairBonuses(store, *settings.BonusesSetup);
    RepairRewards(store, *settings.BonusesSetup);
}

} // namespace

void SaveRepair::OnCreated() {
    // With no open store there is nothing to repair, and the handler is not registered either.
    if (!Context::DataHelper().IsOpen()) return;
    RepairSave();
    Context::DataHelper().Replaced.Add(this, RepairSave);
}

} // namespace Vorsa
