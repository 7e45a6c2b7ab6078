#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Vorsa {

class Dialog;

/// What an absence earned, on offer in a dialog. However the dialog ends, the plain amount is paid exactly once, and
/// the advert's reward tops it up to double. Nothing is paid into a game that has been cleared or replaced since. The
/// first payment settles the whole claim, whatever duration the dialog reports with it.
class OfflineOffer : public std::enable_shared_from_this<OfflineOffer> {
public:
    /// Gets the ticks that the dialog reports, the ticks of the claim that the payment settles (0 after the first),
    /// and the amount. May run after the scene has gone.
    using Payment = std::function<void(int64_t reported, int64_t settled, double amount)>;

    /// `claim` is the absence on offer, in ticks; `advertPlace` names the doubling advert for analytics.
    OfflineOffer(double amount, int64_t claim, std::string advertPlace, Payment pay);

    /// The dialog's two buttons. Each hides it once it has paid.
    void CollectRegularPassiveIncome(Dialog& dialog, int64_t duration);
    void CollectX2PassiveIncome(Dialog& dialog, int64_t duration);
    /// Pays the plain amount should the dialog be destroyed uncollected.
    void PayWhenDestroyed(Dialog& dialog, int64_t duration);
    /// Nothing has been paid yet, and the game it was made for is still there.
    bool IsOpen() const;

private:
    void PayUpTo(int shares, int64_t duration);

    double _amount;
    int64_t _claim;
    std::string _advertPlace;
    Payment _pay;
    int64_t _generation;
    int _sharesPaid = 0;
};

} // namespace Vorsa
