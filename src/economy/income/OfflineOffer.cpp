/*
 * Pays an absence's earnings through one gate, PayUpTo, which remembers how many shares of the
 * amount have gone out. The plain button and the destruction hook ask for one share and the advert
 * for two, so their order does not matter. The offer must already be owned by a shared_ptr when
 * the advert or the hook is set up, since both capture shared_from_this.
 */
#include "economy/income/OfflineOffer.h"

#include "core/Context.h"
#include "core/adverts/AdsHelper.h"
#include "core/data/DataHelper.h"
#include "core/services/AnalyticsUtils.h"
#include "ui/dialogs/Dialog.h"

namespace Vorsa {

namespace {

class DestructionHook : public Component {
public:
    explicit DestructionHook(std::function<void()> action) : _action(std::move(action)) {}

private:
    // A quit pays early, while every service can still take the payment.
    void OnQuit() override { _action(); }
    void OnDestroyed() override { _action(); }

    std::function<void()> _action;
};

} // namespace

OfflineOffer::OfflineOffer(double amount, int64_t claim, std::string advertPlace, Payment pay)
    : _amount(amount), _claim(claim), _advertPlace(std::move(advertPlace)), _pay(std::move(pay)),
      _generation(Context::DataHelper().Generation()) {}

void OfflineOffer::CollectRegularPassiveIncome(Dialog& dialog, int64_t duration) {
    PayUpTo(1, duration);
    dialog.Hide();
}

void OfflineOffer::CollectX2PassiveIncome(Dialog& dialog, int64_t duration) {
    // The advert may finish after the dialog has gone, so the offer is kept alive here while the
    // dialog is only referenced and tested before use.
    const auto onReward = [offer = shared_from_this(), shown = Ref(&dialog), duration] {
        AnalyticsUtils::SendAdsShown(offer->_advertPlace);
        offer->PayUpTo(2, duration);
        if (shown) shown->Hide();
    };
    Context::AdsHelper().PlayRewardedVideo(onReward, ADPlacement::passive_x2);
}

void OfflineOffer::PayWhenDestroyed(Dialog& dialog, int64_t duration) {
    dialog.GetNode().Add<DestructionHook>([offer = shared_from_this(), duration] { offer->PayUpTo(1, duration); });
}

bool OfflineOffer::IsOpen() const { return _sharesPaid == 0 && Context::DataHelper().Generation() == _generation; }

void OfflineOffer::PayUpTo(int shares, int64_t duration) {
    // The argument is a target total, not an increment. With an amount of 100, a plain payment
    // gives 100 and a later reward adds 100 * (2 - 1); a reward that comes first gives 200, and
    // the hook's request for 1 is then dropped.
    if (shares <= _sharesPaid || Context::DataHelper().Generation() != _generation) return;
    const int paidBefore = std::exchange(_sharesPaid, shares);
    _pay(paidBefore == 0 ? duration : 0, paidBefore == 0 ? _claim : 0, _amount * (shares - paidBefore));
}

} // namespace Vorsa
