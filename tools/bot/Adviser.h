#pragma once

#include "economy/records/Workplace.h"

#include <cmath>
#include <memory>
#include <vector>

namespace Vorsa {

struct LocationData;

/// Works out which levels a sensible player would buy in a location: those of the weakest link, as long as they pay
/// for themselves before the thing he is saving for. It changes nothing in the game.
class Adviser {
public:
    struct Order {
        std::shared_ptr<Workplace> workplace;
        int64_t levels;
    };

    explicit Adviser(const LocationData& location);

    /// Money per second, without bonuses.
    double Income() const;
    /// The price of the cheapest single level.
    double CheapestLevel() const;
    /// What to spend the money on while saving towards a goal of that price.
    std::vector<Order> Spend(double money, double goalPrice);

private:
    struct Step {
        int64_t levels = 0;
        double price = INFINITY;
        double gain = 0;

        double PaybackSeconds() const { return price / gain; }
    };

    struct Post {
        std::shared_ptr<Workplace> workplace;
        double tripsPerSecond = 0;
        bool isOpen = false;
        int64_t plannedLevels = 0;
        double rate = 0;
        Step next;
    };

    double RateAt(const Post& post, int64_t level) const;
    void LookAhead(Post& post) const;
    double RateOf(WorkplaceKind kind) const;
    /// Where that link gains most for the money; null while it cannot be upgraded.
    Post* BestOf(WorkplaceKind kind);

    const LocationData& _location;
    std::vector<Post> _posts;
};

} // namespace Vorsa
