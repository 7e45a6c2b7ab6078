/*
 * Plans which levels to buy in one location, treating floors, lift and delivery as a chain that
 * earns no more than its slowest link. The constructor turns the workplaces into posts, and Spend
 * simulates purchases on them one level at a time. A post's trip rate feeds its money rate, which
 * in turn feeds the search for its next step, so they are computed in that order. Planned levels
 * stay in the posts, so a second Spend goes on from the first plan.
 */
#include "bot/Adviser.h"

#include "economy/VorsaContext.h"
#include "economy/VorsaDataHelper.h"
#include "economy/balance/GameBalance.h"
#include "economy/balance/ManagerUtils.h"
#include "economy/balance/SpecialUpgradesContainer.h"
#include "economy/income/WorkerUtils.h"
#include "economy/setup/LocationData.h"
#include "story/locks/LockUtils.h"

#include <algorithm>

namespace Vorsa {
namespace {

constexpr std::array Links{WorkplaceKind::Robbery, WorkplaceKind::Collecting, WorkplaceKind::Delivering};
/// How many levels a player looks ahead for a jump in capacity or crew.
constexpr int64_t Foresight = 12;
/// A level goes on paying after the goal is reached, so it may take somewhat longer than that to pay for itself.
constexpr double Patience = 1.5;

const WorkplaceSetup& SetupOf(const LocationData& location, const Workplace& workplace) {
    if (workplace.Kind() == WorkplaceKind::Robbery) return location.RobberySetup;
    return workplace.Kind() == WorkplaceKind::Collecting ? location.CollectingSetup : location.DeliveringSetup;
}

/// The game's own estimate takes the lift's ride for far longer than it is.
double LiftCycleSeconds(const WorkplaceSetup& setup, const Manager* manager, double floors) {
    // With one floor the power is 1, so the cycle is two rides of MoveDuration and two handling
    // stops, before the manager's dividers.
    const double ride = setup.MoveDuration * std::pow(floors, setup.SpeedScalingFactor / (floors + 1));
    return 2 * ride / ManagerExtentions::GetMoveDurationDivider(manager) +
           (floors + 1) * setup.DropGrabDuration / ManagerExtentions::GetBagActionDurationDivider(manager);
}

double TripsPerSecond(const LocationData& location, const Workplace& workplace) {
    VorsaDataHelper& store = VorsaContext::DataHelper();
    const WorkplaceSetup& setup = SetupOf(location, workplace);
    const auto manager = store.GetManager(workplace);
    double seconds = WorkerUtils::GetWorkCycleDuration(workplace, setup, manager.get(), location.Type);
    if (const auto bonus = store.GetBonus(workplace)) seconds *= bonus->SpeedRatio;
    // This replaces the duration computed above, bonus factor included, rather than scaling it.
    if (workplace.Kind() == WorkplaceKind::Collecting)
        seconds = LiftCycleSeconds(setup, manager.get(),
                                   static_cast<double>(store.GetRobberyWorkplaces(location.Type).size()));
    // Dividing by the present capacity leaves a factor, 1.5 for a load of 150 on a capacity of
    // 100. RateAt can then multiply it by the capacity of a level not yet bought.
    const double load = WorkerUtils::CalculateCapacity(workplace, manager.get(), 1, 1) / workplace.Capacity;
    return WorkerUtils::CalculateFiniteCapacity(manager.get(), load) / seconds;
}

} // namespace

Adviser::Adviser(const LocationData& location) : _location(location) {
    for (const auto& workplace : VorsaContext::DataHelper().GetAllWorkplaces(location.Type)) {
        const LockType lock = workplace->Kind() == WorkplaceKind::Robbery ? LockType::EnableUpdgradeFloorButton
                                                                          : LockType::EnableButtonUpgradeBully;
        Post post{workplace, TripsPerSecond(location, *workplace), LockUtils::IsAvailable(lock)};
        post.rate = RateAt(post, workplace->Level);
        LookAhead(post);
        _posts.push_back(std::move(post));
    }
}

double Adviser::RateAt(const Post& post, int64_t level) const {
    const Workplace& workplace = *post.workplace;
    int64_t crew = 1;
    // Milestones up to the level add workers, so two with a bonus of 1 make a crew of 3. Other
    // workplaces and premium floors stay at 1.
    if (const auto* floor = dynamic_cast<const Robbery*>(&workplace); floor && floor->PremiumTypeNumber == 0)
        for (const auto& milestone : SpecialUpgradesContainer::Get(workplace, 0, level))
            crew += milestone.WorkersCountBonus;
    return GameBalance::GetLevelCapacity(SetupOf(_location, workplace), workplace, level) * static_cast<double>(crew) *
           post.tripsPerSecond;
}

void Adviser::LookAhead(Post& post) const {
    const WorkplaceSetup& setup = SetupOf(_location, *post.workplace);
    const int64_t level = post.workplace->Level + post.plannedLevels;
    post.next = {};
    Step step{.price = 0};
    // Bundles of 1 to 12 levels compete on payback. If one level costs 100 for a gain of 1, and
    // two cost 220 for a gain of 4, they pay back in 100 s and 55 s, and the two win. A bundle
    // without gain has an infinite payback and cannot replace the empty step.
    while (++step.levels <= Foresight) {
        step.price += GameBalance::GetLevelPrice(setup, post.workplace.get(), level + step.levels);
        step.gain = RateAt(post, level + step.levels) - post.rate;
        if (step.PaybackSeconds() < post.next.PaybackSeconds()) post.next = step;
    }
}

double Adviser::RateOf(WorkplaceKind kind) const {
    double rate = 0;
    for (const Post& post : _posts)
        if (post.workplace->Kind() == kind) rate += post.rate;
    return rate;
}

double Adviser::Income() const {
    return std::min(
        {RateOf(WorkplaceKind::Robbery), RateOf(WorkplaceKind::Collecting), RateOf(WorkplaceKind::Delivering)});
}

double Adviser::CheapestLevel() const {
    // Stays infinite when no post is open, so no wallet covers it.
    double cheapest = INFINITY;
    for (const Post& post : _posts)
        if (post.isOpen) cheapest = std::min(cheapest, post.workplace->Next1Price);
    return cheapest;
}

Adviser::Post* Adviser::BestOf(WorkplaceKind kind) {
    Post* best = nullptr;
    for (Post& post : _posts)
        if (post.isOpen && post.workplace->Kind() == kind &&
            (!best || post.next.PaybackSeconds() < best->next.PaybackSeconds()))
            best = &post;
    return best;
}

std::vector<Adviser::Order> Adviser::Spend(double money, double goalPrice) {
    // The link with the lowest rate is raised, since it sets the income; ties go to the earlier
    // entry in Links. The loop ends when that link has no open post.
    while (Post* post = BestOf(std::ranges::min(Links, {}, [this](WorkplaceKind kind) { return RateOf(kind); }))) {
        // The other links must follow, as far as they have no room to spare.
        double payback = 0;
        // The weakest link counts in full, while one with twice its rate adds half of its payback.
        for (const WorkplaceKind kind : Links)
            if (const Post* link = BestOf(kind)) payback += link->next.PaybackSeconds() * Income() / RateOf(kind);
        // At an income of 10 with 6,000 still missing, the goal is 600 s away and a payback of up
        // to 900 s is accepted.
        if (payback > Patience * (goalPrice - money) / Income()) break;

        const int64_t level = post->workplace->Level + post->plannedLevels + 1;
        const double price =
            GameBalance::GetLevelPrice(SetupOf(_location, *post->workplace), post->workplace.get(), level);
        if (price > money) break;
        money -= price;
        ++post->plannedLevels;
        // The rate must be renewed before LookAhead, which measures gains against it.
        post->rate = RateAt(*post, level);
        LookAhead(*post);
    }

    std::vector<Order> orders;
    for (const Post& post : _posts)
        if (post.plannedLevels > 0) orders.push_back({post.workplace, post.plannedLevels});
    return orders;
}

} // namespace Vorsa
