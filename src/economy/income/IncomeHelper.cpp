#include "economy/income/IncomeHelper.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/util/Now.h"
#include "economy/income/IncomeUtils.h"
#include "economy/income/OfflineOffer.h"
#include "economy/packs/PremPurchaseUtils.h"
#include "economy/wallet/PlayerState.h"
#include "engine/math/Saturate.h"
#include "engine/scene/Find.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Scenes.h"
#include "location/hud/GetPassiveIncomeDialog.h"
#include "ui/dialogs/VorsaDialogsContainer.h"
#include "ui/motion/IncomeMoneyEffectController.h"

namespace Vorsa {

namespace {

constexpr char PauseDurationKey[] = "IncomeHelper_pause_duration";
constexpr char LastAppendTimeKey[] = "IncomeHelper_last_duration_append_time";
constexpr int64_t ShortestAbsence = 120 * TicksPerSecond;
constexpr float SecondPaymentDelaySeconds = 3;
constexpr float PopUpSeconds = 1.5F;

bool IsInActionGame() {
    const std::string& scene = PerRun<Scenes>().Current();
    return scene == "RunnerScene" || scene == "Escape" || scene == "FlyOrDieScene";
}

void BurstCoins(const Node& canvas) {
    if (auto* coins = Find<IncomeMoneyEffectController>(); coins && !coins->GetNode().IsDoomed())
        coins->Show(30, canvas.Position(), 400, 1, false);
}

} // namespace

void IncomeHelper::AppendDuration() {
    DataHelper& data = Context::DataHelper();
    const int64_t reference = std::max(data.GetPauseTime(), data.GetLong(LastAppendTimeKey));
    if (reference == 0) return;
    const int64_t now = UtcNow();
    data.AppendLong(PauseDurationKey, std::max<int64_t>(SaturatingSubtract(now, reference), 0));
    data.SetLong(LastAppendTimeKey, now);
}

void IncomeHelper::ProcessPassiveIncome() {
    auto* dialogs = Find<VorsaDialogsContainer>();
    if (_passiveIncomeProcessed || !dialogs || IsInActionGame()) return;
    const int64_t absence = Context::DataHelper().GetLong(PauseDurationKey);
    Context::DataHelper().SetLong(PauseDurationKey, 0);
    if (absence < ShortestAbsence) return;
    const double income = IncomeUtils::GetPassiveIncome(absence, *_locationDataContainer);
    if (income <= 0) return;

    const auto offer =
        std::make_shared<OfflineOffer>(income, "Collect x2 income", [this](int64_t ticks, double amount) {
            StartRoutine(CollectPassiveIncome(ticks, amount));
        });
    Dialog& dialog = dialogs->ShowGetPassiveIncomeDialog(
        absence, income,
        [offer](Dialog& shown, int64_t ticks, double) { offer->CollectRegularPassiveIncome(shown, ticks); },
        [offer](Dialog& shown, int64_t ticks, double) { offer->CollectX2PassiveIncome(shown, ticks); });
    offer->PayWhenDestroyed(dialog, absence);
    _passiveIncomeProcessed = true;
}

Routine IncomeHelper::CollectPassiveIncome(int64_t duration, double income) {
    const Ref<Node> canvas = FindWithTag("MainCanvas");
    PlayerState::AppendMoneyCount(income);
    if (canvas) BurstCoins(*canvas);

    if (PremPurchaseUtils::IsPurchased(PremPurchaseType::X2_PASSIVE_INCOME)) {
        _duePayments.push_back({income, Context::DataHelper().Generation()});
        co_await Seconds(SecondPaymentDelaySeconds);
        if (!PayOldestDue()) co_return;
        if (canvas) {
            const Ref<Node> popUp = &_x2Template.Instantiate(canvas.Get());
            popUp->SetSiblingIndex(0);
            BurstCoins(*canvas);
            co_await Seconds(PopUpSeconds);
            if (popUp) popUp->Destroy();
        }
    }
    Messenger::Broadcast(MessageKeys::PassiveIncomeCollected,
                         Bundle()
                             .Set(MessageKeys::PassiveIncomeValue, income)
                             .Set(MessageKeys::DurationValue, static_cast<double>(duration) / TicksPerSecond));
}

bool IncomeHelper::PayOldestDue() {
    const DuePayment due = _duePayments.front();
    _duePayments.pop_front();
    if (due.generation != Context::DataHelper().Generation()) return false;
    PlayerState::AppendMoneyCount(due.amount);
    return true;
}

void IncomeHelper::OnCreated() { AppendDuration(); }

void IncomeHelper::OnStart() {
    AppendDuration();
    ProcessPassiveIncome();
}

void IncomeHelper::OnPause(bool paused) {
    if (paused) {
        _passiveIncomeProcessed = false;
        return;
    }
    AppendDuration();
    if (IsEnabled()) ProcessPassiveIncome();
}

void IncomeHelper::OnQuit() {
    StopAllRoutines();
    while (!_duePayments.empty()) PayOldestDue();
}

} // namespace Vorsa
