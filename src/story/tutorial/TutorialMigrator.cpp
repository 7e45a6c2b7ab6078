/*
 * Brings an old save up to where the tutorial would have left its player, going by the City floors
 * that it holds. Migrations run in table order, each guarded by a flag in the saved data. The
 * floor migration hands one milestone per floor to Grant, which records its steps, locks, pointers
 * and strips. Steps go through the tutorial controller, so its progress must already belong to
 * this save.
 */
#include "story/tutorial/TutorialMigrator.h"

#include "core/Context.h"
#include "economy/VorsaContext.h"
#include "economy/VorsaDataHelper.h"
#include "story/comics/ComicsUtils.h"
#include "story/locks/LockUtils.h"
#include "story/pointers/PointerTools.h"
#include "story/tutorial/TutorialModule.h"

namespace Vorsa {

namespace {

/// What a player who followed the tutorial would have by some point.
struct Milestone {
    std::vector<TUTOR_NAME_ID> steps;
    std::vector<LockType> locks;
    std::vector<INDEPENDENT_POINTER_ID> pointers;
    std::vector<ComicsType> strips;
};

void Grant(const Milestone& milestone) {
    for (TUTOR_NAME_ID step : milestone.steps)
        Context::TutorialModule().Controller().CompleteTutorialWithoutCallbacks(step);
    for (LockType lock : milestone.locks) LockUtils::OpenGameExtension(lock);
    for (INDEPENDENT_POINTER_ID pointer : milestone.pointers) PointerTools::SetIndependentPointerShown(pointer);
    for (ComicsType strip : milestone.strips) ComicsUtils::SetComicsShown(strip, true);
}

void CatchUpWithCityFloors() {
    using enum TUTOR_NAME_ID;
    using enum LockType;
    using Pointer = INDEPENDENT_POINTER_ID;
    // Row 1 below opens these locks too but does not finish these steps, so a save with two floors
    // and the first still at level 1 leaves both upgrade steps as they were.
    const Milestone firstUpgrade{{ClickOnUpgradesButton, UpgradeRobbery},
                                 {EnableCollectorManager, EnableBullyManager, EnableSnoopManager, EnableButtonStatistic,
                                  EnableButtonUpgradeBully, PurchaseStageButton},
                                 {},
                                 {}};
    // Row i belongs to floor i, counted from 0. A save with three floors, the first at level 2,
    // gets rows 0, 1 and 2 and firstUpgrade as well.
    const Milestone byFloor[] = {
        {{BuyRobbery, ClickOnRobber, RobberDeliverCash, ClickOnCollector, CollectorDeliverCash, ClickOnDeliveryMan,
          DeliveryManBringCash},
         {},
         {},
         {ComicsType::MEET_BOSS}},
        {{PurchaseSecondRobbery},
         {EnableCollectorManager, EnableBullyManager, EnableSnoopManager, EnableButtonStatistic,
          EnableButtonUpgradeBully, EnableButtonBonus, PurchaseStageButton},
         {Pointer::BonusesButton, Pointer::BonusItemView},
         {ComicsType::SCIENTIST_SPEED_UP_ACCESS}},
        {{PurchaseThirdRobbery},
         {EnableButtonChest},
         {Pointer::ChestButton, Pointer::ChestItemView},
         {ComicsType::CHESTS}},
        {{PurchaseFourthRobbery}, {EnableMapButton}, {}, {ComicsType::MEET_GOVERNOR_MAP_ACCESS}},
        {{PurchaseFifthRobbery}, {EnableButtonTask}, {Pointer::Tasks}, {ComicsType::DAILY_TASKS}},
        {{PurchaseSixthRobbery}, {EscapeGame}, {}, {}},
        {{PurchaseSeventhRobbery}, {WantedPersons}, {}, {}},
        {{PurchaseEighthRobbery}, {FlyOrDieGame}, {}, {}},
    };

    VorsaDataHelper& data = VorsaContext::DataHelper();
    const auto floors = data.GetRobberyWorkplaces(LocationType::City);
    // Floors past the eighth have no row, and without floors the body, which reads floors[0], is
    // not entered.
    for (size_t i = 0; i < std::min(floors.size(), std::size(byFloor)); ++i) {
        Grant(byFloor[i]);
        if (i == 0 && floors[0]->Level >= 2) Grant(firstUpgrade);
    }
    // Outside the loop, so a save without floors gets this lock and loses its bonuses as well.
    LockUtils::OpenGameExtension(EnableUpdgradeFloorButton);
    for (const auto& bonus : data.GetAllBonuses()) data.Delete(bonus);
}

struct Migration {
    const char* version;
    void (*run)();
};

// The version is part of the saved key, so changing it would run the migration again on saves that
// have had it.
constexpr Migration Migrations[] = {{"0.5.0", CatchUpWithCityFloors}};

const std::string MigrationCompletedKey = "TutorialMigrator.MigrationCompletedKey";

bool IsMigrated(const char* version) { return Context::DataHelper().GetLong(MigrationCompletedKey + version) == 1; }

void SetAsMigrated(const char* version) { Context::DataHelper().SetLong(MigrationCompletedKey + version, 1); }

} // namespace

void TutorialMigrator::Migrate(const std::function<void()>& onComplete) const {
    for (const Migration& migration : Migrations) {
        if (IsMigrated(migration.version)) continue;
        migration.run();
        // Set after the run, so a run that is broken off is tried again next time.
        SetAsMigrated(migration.version);
    }
    if (onComplete) onComplete();
}

} // namespace Vorsa
