#include "economy/income/IncomeHelper.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/util/Now.h"
#include "economy/VorsaContext.h"
#include "economy/bonuses/GlobalCapacityBoostController.h"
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

#include <limits>

namespace Vorsa {

namespace {

constexpr char PauseDurationKey[] = "IncomeHelper_pause_duration";
constexpr char LastAppendTimeKey[] = "IncomeHelper_last_duration_append_time";
constexpr char LatestTimeKey[] = "IncomeHelper_latest_time";
constexpr char SecondPaymentKey[] = "IncomeHelper_second_payment_due";
constexpr int64_t ShortestAbsence = 120 * TicksPerSecond;
/// A frame plays at most a tenth of a second of the game, so the rest of a longer gap is time that nothing earned.
/// A gap counts as an absence from this length on: well beyond a slow frame, such as one that loads a scene on a busy
/// machine, so that play is not cut into absences, and far shorter than the two minutes that the shortest offer
/// needs. What a shorter gap loses is a few seconds at most.
constexpr int64_t LongestFrameGap = 5 * TicksPerSecond;
/// How often the time is noted during play: after a kill, at most this much of the play before it is offered again as
/// time away. It costs one statement a second, in the writer's batches.
constexpr int64_t NotingInterval = TicksPerSecond;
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
    // From the latest time the save has seen, so that a clock set back and put right again earns nothing twice.
    const int64_t reference =
        std::max({data.GetPauseTime(), data.GetLong(LastAppendTimeKey), data.GetLong(LatestTimeKey)});
    if (reference == 0) return;
    const int64_t now = UtcNow();
    data.Together([&] {
        data.AppendLong(PauseDurationKey, std::max<int64_t>(SaturatingSubtract(now, reference), 0));
        data.SetLong(LastAppendTimeKey, now);
        NoteTheTime();
    });
}

void IncomeHelper::ProcessPassiveIncome() {
    auto* dialogs = Find<VorsaDialogsContainer>();
    if (_passiveIncomeProcessed || !dialogs || IsInActionGame()) return;
    // The absence on offer stays stored until it is paid; what has passed since is offered after it.
    if (const auto open = _openOffer.lock(); open && open->IsOpen()) return;
    DataHelper& data = Context::DataHelper();
    const int64_t absence = data.GetLong(PauseDurationKey);
    if (absence < ShortestAbsence) return Drop(absence);
    // A boost that ran out while the player was away earns nothing of the absence.
    VorsaContext::GlobalCapacityBoostController().CatchUp();
    const double income = IncomeUtils::GetPassiveIncome(absence, *_locationDataContainer);
    if (income <= 0) return Drop(absence);

    const auto offer = std::make_shared<OfflineOffer>(income, absence, "Collect x2 income",
                                                      [this](int64_t ticks, int64_t settled, double amount) {
                                                          StartRoutine(CollectPassiveIncome(ticks, amount, settled));
                                                      });
    Dialog& dialog = dialogs->ShowGetPassiveIncomeDialog(
        absence, income,
        [offer](Dialog& shown, int64_t ticks, double) { offer->CollectRegularPassiveIncome(shown, ticks); },
        [offer](Dialog& shown, int64_t ticks, double) { offer->CollectX2PassiveIncome(shown, ticks); });
    offer->PayWhenDestroyed(dialog, absence);
    _openOffer = offer;
    _passiveIncomeProcessed = true;
}

Routine IncomeHelper::CollectPassiveIncome(int64_t duration, double income, int64_t settled) {
    const Ref<Node> canvas = FindWithTag("MainCanvas");
    const bool paysTwice = PremPurchaseUtils::IsPurchased(PremPurchaseType::X2_PASSIVE_INCOME);
    DataHelper& data = Context::DataHelper();
    // The absence is settled, and the pack's second payment owed, in the same write as the payment.
    data.Together([&] {
        PlayerState::AppendMoneyCount(income);
        data.AppendLong(PauseDurationKey, -settled, 0);
        if (paysTwice) data.AppendDouble(SecondPaymentKey, income, 0);
    });
    if (canvas) BurstCoins(*canvas);

    if (paysTwice) {
        co_await Seconds(SecondPaymentDelaySeconds);
        if (PayDue(income) == 0) co_return;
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

double IncomeHelper::PayDue(double most) {
    DataHelper& data = Context::DataHelper();
    // A game that was replaced meanwhile owes nothing of the old one's.
    const double due = std::min(data.GetDouble(SecondPaymentKey), most);
    if (due <= 0) return 0;
    data.Together([&] {
        PlayerState::AppendMoneyCount(due);
        data.AppendDouble(SecondPaymentKey, -due, 0);
    });
    return due;
}

void IncomeHelper::Drop(int64_t absence) {
    if (absence != 0) Context::DataHelper().SetLong(PauseDurationKey, 0);
}

void IncomeHelper::NoteTheTime() { NoteTheTime(UtcNow()); }

void IncomeHelper::NoteTheTime(int64_t ticks) {
    DataHelper& data = Context::DataHelper();
    if (ticks > data.GetLong(LatestTimeKey)) data.SetLong(LatestTimeKey, ticks);
    _notedAt = UtcNow();
}

void IncomeHelper::OnCreated() {
    AppendDuration();
    // A loaded cloud copy is a game that was left when the copy was made, and the time since is its absence. It is
    // counted at once, in the same save as the copy: the time noted during play would otherwise take its place.
    Context::DataHelper().Replaced.Add(this, [this] { AppendDuration(); });
    Context::ClockStep().Add(this, &IncomeHelper::OnClockStep);
    Context::ClockSetBack().Add(this, [this](int64_t ticks) { _clockSetBack = SaturatingAdd(_clockSetBack, ticks); });
}

void IncomeHelper::OnStart() {
    AppendDuration();
    // What a game that ended without quitting still owed.
    PayDue(std::numeric_limits<double>::max());
    ProcessPassiveIncome();
}

void IncomeHelper::OnPause(bool paused) {
    if (paused) {
        _passiveIncomeProcessed = false;
        NoteTheTime();
        return;
    }
    AppendDuration();
    // A clock set back during play and put right while the game was away has nothing left to put right.
    if (UtcNow() >= Context::DataHelper().GetLong(LatestTimeKey)) _clockSetBack = 0;
    if (IsEnabled()) ProcessPassiveIncome();
}

void IncomeHelper::OnClockStep(int64_t step) {
    if (!IsEnabled()) return;
    const int64_t now = UtcNow();
    // As far as the clock had been set back during play, a step forward puts it right: that time was played.
    const int64_t putRight = step > LongestFrameGap ? std::min(step, _clockSetBack) : 0;
    _clockSetBack -= putRight;
    if (const int64_t away = step - putRight; away > LongestFrameGap) {
        // A pause that no one announced, from the last frame before it, and ended now.
        NoteTheTime(SaturatingSubtract(now, away));
        _passiveIncomeProcessed = false;
        AppendDuration();
        ProcessPassiveIncome();
    } else if (putRight > 0 || now < _notedAt || SaturatingSubtract(now, _notedAt) >= NotingInterval) {
        NoteTheTime();
    }
}

void IncomeHelper::OnQuit() {
    StopAllRoutines();
    NoteTheTime();
    PayDue(std::numeric_limits<double>::max());
}

} // namespace Vorsa
