/*
 * Keeps the hunt's state in stored person records. A start time of 0 means that a person is on
 * offer, a positive one that the hunt runs or its reward is due. Refreshing drops stale offers and
 * draws new persons; starting a search stamps and stores the record, and completing it deletes the
 * record, which makes room for another offer. Both steps broadcast a message after the store has
 * changed.
 */
#include "minigames/hunt/WantedUtils.h"

#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/services/AchievementsUtils.h"
#include "core/util/Now.h"
#include "economy/VorsaContext.h"
#include "economy/balance/GameBalance.h"
#include "economy/setup/BonusesSetup.h"
#include "engine/math/Saturate.h"
#include "engine/scene/Random.h"
#include "minigames/hunt/WantedSetup.h"

#include <algorithm>
#include <set>

namespace Vorsa::WantedUtils {
namespace {

constexpr char NotificationShownKey[] = "WantedUtils_notification_shown";

constexpr size_t OfferSize = 5;
constexpr int64_t OfferLifetime = 8 * TicksPerHour;
// Bounds the search for an unused name, so that a short list of names cannot block the refresh;
// after that a repeated one is accepted.
constexpr int MostNameRedraws = 25;
constexpr int MostDiamonds = 19;
constexpr int WeaponCount = 25;
constexpr int FewestHalfHours = 4;
constexpr int MostHalfHours = 7;
constexpr double WeakestBonus = 2;
constexpr double StrongestBonus = 10;

DataHelper& Store() { return VorsaContext::DataHelper(); }

std::string WeaponKey(int weaponNumber) { return "weapon_" + std::to_string(weaponNumber); }

WantedPersonViewType DrawFace(const Persons& listed) {
    using enum WantedPersonViewType;
    // Ends only if `listed` leaves a face free. The refresh passes at most four persons.
    for (;;) {
        const auto face = static_cast<WantedPersonViewType>(
            Random::Range(static_cast<int>(PERSON_1), static_cast<int>(PERSON_20) + 1));
        if (std::ranges::find(listed, face, &WantedPerson::ViewType) == listed.end()) return face;
    }
}

int DrawBonusNumber(const BonusesSetup& bonuses) {
    // Holds positions in the catalogue, because the result is stored as the person's bonus number
    // and used as an index when paying.
    std::vector<int> candidates;
    for (size_t number = 0; number < bonuses.BonusesData.size(); ++number) {
        const double ratio = bonuses.BonusesData[number].WholeRatio();
        if (ratio >= WeakestBonus && ratio <= StrongestBonus) candidates.push_back(static_cast<int>(number));
    }
    return Random::Pick(candidates);
}

/// Deletes the stale offers, prices the others, and gives all who are left.
Persons KeepFreshPersons(const LocationDataContainer& locations) {
    Persons kept;
    for (const auto& person : Store().Get<WantedPerson>()) {
        // A started hunt neither expires nor changes its price, so its reward cannot vanish while
        // the player is away.
        if (person->OperationStartTime == 0) {
            // Exactly eight hours is still fresh. A creation time ahead of the clock gives a
            // negative age and stays too.
            if (SaturatingSubtract(UtcNow(), person->CreateTime) > OfferLifetime) {
                Store().Delete(person);
                continue;
            }
            person->Price = GetPrice(locations, *person);
            Store().Set(person);
        }
        kept.push_back(person);
    }
    return kept;
}

void Announce(const char* key, const std::shared_ptr<WantedPerson>& person) {
    Messenger::Broadcast(key, Bundle().Set(MessageKeys::WantedPersonValue, person));
}

} // namespace

void UpdatePersonsIfNeed(const LocationDataContainer& locations, const WantedPersonsViewSetup& viewSetup,
                         const BonusesSetup& bonuses) {
    Persons persons = KeepFreshPersons(locations);
    std::set<std::string> drawnNames;
    while (persons.size() < OfferSize) {
        const auto person = GetRandomWantedPerson(locations, viewSetup, bonuses, persons);
        for (int redraws = 0; redraws < MostNameRedraws && drawnNames.contains(person->Name); ++redraws)
            person->Name = viewSetup.GetRandomNameKey();
        Store().Set(person);
        drawnNames.insert(person->Name);
        // Joins the list at once, so that the next draw avoids this face.
        persons.push_back(person);
    }
}

std::shared_ptr<WantedPerson> GetRandomWantedPerson(const LocationDataContainer& locations,
                                                    const WantedPersonsViewSetup& viewSetup,
                                                    const BonusesSetup& bonuses, const Persons& listed) {
    auto person = std::make_shared<WantedPerson>();
    person->ViewType = DrawFace(listed);
    person->DiamondsReward = Random::Range(1, MostDiamonds + 1);
    person->WeaponNumber = Random::Range(0, WeaponCount);
    person->Name = viewSetup.GetRandomNameKey();
    person->SearchSpeed = 1;
    // Four to seven half hours plus a minute, so 121 to 211 minutes.
    person->Duration = Random::Range(FewestHalfHours, MostHalfHours + 1) * (TicksPerHour / 2) + TicksPerMinute;
    person->CreateTime = UtcNow();
    person->BonusNumber = DrawBonusNumber(bonuses);
    person->BonusesCount = 1;
    // Comes after the diamonds are drawn, since the price is based on them.
    person->Price = GetPrice(locations, *person);
    return person;
}

double GetPrice(const LocationDataContainer& locations, const WantedPerson& person) {
    // Asks 15 % of what the diamonds are worth: ten of them at 100 each cost 150. Bonus and weapon
    // do not count.
    return GameBalance::GetDiamondPrice(locations) * static_cast<double>(person.DiamondsReward) * 0.3 * 0.5;
}

std::shared_ptr<WantedPerson> GetCurrentPerson() {
    for (const auto& person : Store().Get<WantedPerson>())
        if (person->OperationStartTime > 0) return person;
    return nullptr;
}

int64_t GetTimeLeft(const WantedPerson& person) {
    // Falls below zero after the end and keeps falling until the reward is taken.
    return SaturatingSubtract(SaturatingAdd(person.OperationStartTime, person.Duration), UtcNow());
}

void StartSearch(const std::shared_ptr<WantedPerson>& person) {
    person->OperationStartTime = UtcNow();
    Store().Set(person);
    // Must come before the message: the notification controller reads this flag on receiving it
    // and would schedule nothing if the last hunt's mark were still set.
    SetNotificationShown(false);
    AchievementsUtils::OnWantedSearchStarted();
    Announce(MessageKeys::WantedSearchStarted, person);
}

void CompleteSearch(const std::shared_ptr<WantedPerson>& person) {
    // Deleted before the message, so listeners no longer find this hunt; the shared pointer keeps
    // the record readable for them.
    Store().Delete(person);
    AchievementsUtils::OnWantedSearchCompleted();
    Announce(MessageKeys::WantedSearchCompleted, person);
}

bool IsNotificationShown() { return Store().GetLong(NotificationShownKey) > 0; }

void SetNotificationShown(bool shown) { Store().SetLong(NotificationShownKey, shown ? 1 : 0); }

bool HasWeapon(int weaponNumber) { return Store().GetLong(WeaponKey(weaponNumber)) != 0; }

void CollectWeapon(int weaponNumber) { Store().SetLong(WeaponKey(weaponNumber), 1); }

} // namespace Vorsa::WantedUtils
