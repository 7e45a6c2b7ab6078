#pragma once

#include "core/data/DataHelper.h"
#include "economy/records/Bonus.h"
#include "economy/records/Location.h"
#include "economy/records/Manager.h"
#include "economy/records/Workplace.h"

namespace Vorsa {

/// The game's store: its tables, and the queries over them. A query gives null or an empty list for what is missing.
class VorsaDataHelper : public DataHelper {
public:
    using Workplaces = std::vector<std::shared_ptr<Workplace>>;
    using Managers = std::vector<std::shared_ptr<Manager>>;

    /// Delivering first, then collecting, then the floors.
    Workplaces GetAllWorkplaces();
    Workplaces GetAllWorkplaces(LocationType location);
    std::shared_ptr<Delivering> GetDeliveringWorkplace(LocationType location);
    std::shared_ptr<Collecting> GetCollectingWorkplace(LocationType location);
    std::vector<std::shared_ptr<Robbery>> GetRobberyWorkplaces(LocationType location);
    std::shared_ptr<Robbery> GetRobberyWorkplace(LocationType location, int64_t number);
    std::shared_ptr<Location> GetLocation(LocationType location);

    std::shared_ptr<Manager> GetManager(const Workplace& workplace);
    /// The location's ordinary managers who do not work in it.
    Managers GetFreeDefaultManagers(LocationType location);
    Managers GetAllFreeManagers();
    Managers GetFreeSpecialManagers();

    /// The workplace's bonus, if that runs in its location: the id of one that has ended may be in use again.
    std::shared_ptr<Bonus> GetBonus(const Workplace& workplace);
    /// Includes those whose time has run out since the location was last open.
    BonusList GetActiveBonuses(const Location& location);
    /// The inventory.
    BonusList GetAvailableBonuses();
    BonusList GetAllBonuses();

private:
    RecordTypes GetDatabaseTypes() const override;
    /// Refuses a save that says floors were bought where it holds none, or holds a location's floors, lift or delivery
    /// without the rest of them: each is written together with the others, so a save without them has been cut.
    void CheckWhole() override;
    Managers GetManagersOutside(const Workplaces& workplaces);

    BOOST_DESCRIBE_CLASS(VorsaDataHelper, (DataHelper), (), (), ())
};

} // namespace Vorsa
