#pragma once

#include "economy/records/Bonus.h"
#include "engine/content/Config.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

#include <utility>

namespace Vorsa {

class BonusView;
class Bundle;
class TimeRewindController;
class WorkplaceController;
struct BonusesSetup;
struct Location;

/// Runs the bonuses of one location: starts them from the inventory, hands them to the workplaces and ends them on
/// time. It also keeps the inventory stocked with the bonuses that adverts earn.
class BonusesController : public Component {
public:
    /// Takes up the bonuses that were left running in the location.
    void Init(std::shared_ptr<Location> location);
    /// The workplace gets the running bonuses at once, and every later change.
    void AddWorkplaceController(WorkplaceController& workplace);
    void RemoveWorkplaceController(WorkplaceController& workplace);
    const BonusList& ActiveBonuses() const { return _activeBonuses; }

    /// Starts a bonus from the inventory. If one of its type runs, asks whether to spend it on extending that one.
    void SetLocationBonus(std::shared_ptr<Bonus> bonus);
    void SetupNewBonus(std::shared_ptr<Bonus> bonus);
    /// Deletes the bonus or, `withAddTime`, extends it by its catalogue duration. False if it did neither.
    bool UnsetBonus(std::shared_ptr<Bonus> bonus, bool withAddTime);

    /// Offers one bonus of each advert-earned type that the inventory lacks, unless the type is cooling down.
    void CheckRewardedBonus();
    /// Puts a bonus into the inventory; nothing for a type that the catalogue lacks.
    void CreateNewBonus(BonusType type, int64_t duration, bool isRewarded);

    /// The sum of the running bonuses' whole ratios.
    int GetActiveBonusesMultipliers() const;
    static bool IsGlobalCapacityBoostActive();
    /// The rate, and the length in seconds.
    static std::pair<int, float> GetGlobalCapacityBoostValues();
    /// Whichever ends first, of the running bonuses and the global boost; an empty bonus when nothing runs.
    Bonus FindMinTimer() const;
    void UpdateLocationBonusView();

    /// A bonus has ended, been spent or been extended.
    Event<> CardUnset;
    /// An advert-earned bonus has entered the inventory.
    Event<> RewardedSet;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnApplicationFocused(bool focused);
    void GetBonusFromRoulette(const Bundle& bundle);

    std::shared_ptr<Bonus> FindRunning(BonusType type) const;
    void ExtendWith(const std::shared_ptr<Bonus>& bonus);
    void Expire(const std::shared_ptr<Bonus>& bonus);
    /// Moves the running bonuses back with a clock that was set back by so many ticks; false if it was not.
    bool CompensateRewind(int64_t ticks);
    void SetupRewardBonus(Bonus& rewarded);
    void UpdateMusic();

    Config<BonusesSetup> _bonusesSetup;
    Ref<BonusView> _locationBonusView;
    std::shared_ptr<Location> _location;
    std::vector<Ref<WorkplaceController>> _workplaceControllers;
    BonusList _activeBonuses;
    /// One for each advert-earned type; its `AdsCount` is what is left of the cycle, and negative in the cooldown.
    BonusList _rewardedBonuses;
    bool _nowPlayingBonusMusic = false;
    Ref<TimeRewindController> _timeRewindController;
    BOOST_DESCRIBE_CLASS(BonusesController, (Component), (), (), (_bonusesSetup, _locationBonusView))
};

} // namespace Vorsa
