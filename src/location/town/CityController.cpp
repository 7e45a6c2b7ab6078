/*
 * Pays out the town's details and the farm's diamonds for time that has passed, measured from two
 * stamps in the saved data. ProcessPassiveIncome settles the time before the screen opened or the
 * game resumed; Accrue then pays a fixed slice per interval and moves both stamps. Mined diamonds
 * gather in a count of their own until CollectDiamonds, while the details of an absence become a
 * stored offer with a dialog once they reach a whole one. OnStart has to settle the absence before
 * it starts Accrue, which would otherwise overwrite the stamps.
 */
#include "location/town/CityController.h"

#include "core/Context.h"
#include "core/audio/SoundPlayer.h"
#include "core/data/DataHelper.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/text/LargeNumber.h"
#include "core/util/Now.h"
#include "economy/income/OfflineOffer.h"
#include "economy/wallet/PlayerState.h"
#include "engine/math/Saturate.h"
#include "engine/scene/Find.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "location/hud/GetPassiveIncomeDialog.h"
#include "location/town/CityBalance.h"
#include "ui/counters/CounterText.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace Vorsa {

namespace {

constexpr char DetailsStampKey[] = "CityController_last_duration_append_time";
constexpr char DiamondsStampKey[] = "CityController_last_diamonds_duration_append_time";
constexpr char OfferedDetailsKey[] = "CityController_offered_details";
constexpr char OfferedTicksKey[] = "CityController_offered_duration";
constexpr int64_t ShortestAbsence = TicksPerMinute;
constexpr double MostFlyingItems = 50;
constexpr float ScatterPixels = 240;

/// 0 for a stamp that was never set, and for one that a clock set back has put in the future.
int64_t TicksSince(const char* stampKey) {
    const int64_t stamp = Context::DataHelper().GetLong(stampKey);
    return stamp == 0 ? 0 : std::max<int64_t>(SaturatingSubtract(UtcNow(), stamp), 0);
}

void Stamp(const char* stampKey) { Context::DataHelper().SetLong(stampKey, UtcNow()); }

double ToDays(int64_t ticks) { return static_cast<double>(ticks) / TicksPerDay; }

// A count below 0 reads as 0, and 7.6 as 7. The button, the counter and the payout share this one
// figure.
double WholeMinedDiamonds() { return std::max(0.0, std::trunc(PlayerState::GetMinedDiamondsCount())); }

glm::vec2 RandomPointInDisc() {
    const float angle = Random::Range(0.F, glm::two_pi<float>());
    // The root spreads the points evenly. With a plain radius from 0 to 1, half of them would fall
    // in the inner half of the disc, which is a quarter of its area.
    return glm::vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Random::Range(0.F, 1.F));
}

} // namespace

void CityController::ProcessPassiveIncome() {
    if (_passiveIncomeProcessed) return;
    DataHelper& data = Context::DataHelper();
    // Each stamp moves in the same write as what it settles, so that no stretch is lost or paid twice.
    data.Together([&] {
        // Diamonds need no dialog, so they are settled even while an offer is still open.
        const double mined = CityBalance::GetDiamondsIncome(ToDays(TicksSince(DiamondsStampKey)));
        Stamp(DiamondsStampKey);
        PlayerState::AppendMinedDiamondsCount(mined);
    });

    if (data.GetLong(DetailsStampKey) == 0) Stamp(DetailsStampKey);
    // Leaves before the absence is worked out, so that a stored offer still on the screen is not
    // put up a second time.
    if (const auto open = _openOffer.lock(); open && open->IsOpen()) return;
    const int64_t absence = TicksSince(DetailsStampKey);
    const bool away = absence >= ShortestAbsence;
    const double details = away ? CityBalance::GetIncome(ToDays(absence)) : 0;
    // What an earlier game had on offer when it ended.
    const double offered = data.GetDouble(OfferedDetailsKey);
    // Below one detail in all no dialog opens: 0.4 from a short absence goes straight to the
    // wallet. The flag stays unset, but a repeated call finds the stamp moved and does not pay
    // again.
    if (offered + details < 1) {
        if (away) {
            data.Together([&] {
                Stamp(DetailsStampKey);
                PlayerState::AppendDetailsCount(details);
            });
        }
        return;
    }
    // Only whole details are offered: 20 left from before and 3.7 new ones make 23. The durations
    // add up too, so 3 hours and 2 hours are offered as 5.
    const double amount = offered + std::trunc(details);
    const int64_t duration = SaturatingAdd(data.GetLong(OfferedTicksKey), away ? absence : 0);
    data.Together([&] {
        if (away) Stamp(DetailsStampKey);
        data.SetDouble(OfferedDetailsKey, amount);
        data.SetLong(OfferedTicksKey, duration);
    });
    OfferDetails(duration, amount);
}

void CityController::OfferDetails(int64_t duration, double amount) {
    // The payment may come when the screen is gone. The details are then still paid, and only the
    // flying icons are left out.
    const auto collect = [screen = Ref(this)](int64_t, int64_t settled, double details) {
        DataHelper& data = Context::DataHelper();
        data.Together([&] {
            PlayerState::AppendDetailsCount(details);
            // The first payment settles the offer; the advert's top-up settles nothing.
            if (settled == 0) return;
            data.SetDouble(OfferedDetailsKey, 0);
            data.SetLong(OfferedTicksKey, 0);
        });
        if (screen && screen->IsLive())
            screen->MoveItems(screen->_detailItem, "DetailTarget", details, screen->_UIdialogsParent->Position());
    };
    const auto offer = std::make_shared<OfflineOffer>(amount, duration, "City get passive x2", collect);
    Dialog& dialog = VorsaDialogsContainer::Current().ShowCityPassiveIncomeDialog(
        duration, amount,
        [offer](Dialog& shown, int64_t ticks, double) { offer->CollectRegularPassiveIncome(shown, ticks); },
        [offer](Dialog& shown, int64_t ticks, double) { offer->CollectX2PassiveIncome(shown, ticks); });
    offer->PayWhenDestroyed(dialog, duration);
    _openOffer = offer;
    // Set only once a dialog has been opened; OnPause clears it, so that the next return is
    // settled again.
    _passiveIncomeProcessed = true;
}

void CityController::CollectDiamonds() {
    const double count = WholeMinedDiamonds();
    if (count < 1) return;
    PlayerState::AppendDiamondsCount(SaturateCast<int64_t>(count), HardCurrencyChangeValueType::CITY_MINING,
                                     HardCurrencyChangeReason::city_mining);
    // Takes off just what was paid, so 7.6 mined diamonds leave 0.6 to grow on.
    PlayerState::AppendMinedDiamondsCount(-count);
    MoveItems(_diamondItem, "diamondTarget", count, _diamondsCollectButton->GetNode().ScreenPosition());
}

void CityController::OnCreated() {
    CityBalance::RepairLevels();
    const auto format = [](double value) { return LargeNumber::ToString(value); };
    for (const auto& counter : {_detailsIncome, _diamondsIncome})
        if (counter) counter->SetCustomFormatter("LocationInterface_empty_income_format", format);
    for (const auto& counter : {_detailsAmount, _diamondsAmount}) counter->SetCustomFormatter(format);
}

void CityController::OnEnabled() {
    for (const char* message : {MessageKeys::DetailsValueChanged, MessageKeys::MinedDiamondsValueChanged,
                                MessageKeys::CityUpgraded, MessageKeys::FarmUpgraded})
        Messenger::AddListener(message, this, &CityController::UpdateUI);
}

void CityController::OnDisabled() { Messenger::RemoveListeners(this); }

void CityController::OnStart() {
    ProcessPassiveIncome();
    if (_moneyUpdateInterval > 0) StartRoutine(Accrue());
    _diamondsCollectButton->Clicked.Add(this, &CityController::CollectDiamonds);
    UpdateUI();
}

void CityController::OnPause(bool paused) {
    if (paused) {
        _passiveIncomeProcessed = false;
        // The absence for the details counts from the pause. The diamonds' stamp stays where their
        // last settlement put it, and they count from there.
        Stamp(DetailsStampKey);
    } else if (IsEnabled()) {
        ProcessPassiveIncome();
    }
}

void CityController::UpdateUI() {
    const double mined = WholeMinedDiamonds();
    _diamondsCollectButton->GetNode().SetActive(mined >= 1);
    _diamondsAmount->SetTargetValue(mined, true);
    if (_diamondsIncome) _diamondsIncome->SetTargetValue(CityBalance::GetDiamondsIncome(1), false);
    _detailsAmount->SetTargetValue(PlayerState::GetDetailsCount(), true);
    if (_detailsIncome) _detailsIncome->SetTargetValue(CityBalance::GetIncome(1), false);
}

Routine CityController::Accrue() {
    // An interval of 1 second is 1/86400 of a day, about 0.0000116. Each payment is for this set
    // interval, not for a measured time.
    const float days = _moneyUpdateInterval * TicksPerSecond / static_cast<float>(TicksPerDay);
    while (IsEnabled()) {
        co_await Seconds(_moneyUpdateInterval);
        Context::DataHelper().Together([&] {
            PlayerState::AppendDetailsCount(CityBalance::GetIncome(days));
            PlayerState::AppendMinedDiamondsCount(CityBalance::GetDiamondsIncome(days));
            Stamp(DetailsStampKey);
            Stamp(DiamondsStampKey);
        });
    }
}

void CityController::MoveItems(const Template& item, std::string_view targetTag, double count, glm::vec2 start) {
    const Node* target = FindWithTag(targetTag);
    // The icons are only for show and the amount is already booked when they start, so a missing
    // target simply ends the method.
    if (!target || target->IsDoomed()) return;
    Context::SoundPlayer().PlaySound("coins_fly", MasterMixerGroup::SFXCONST, 0.4F);
    // The cap comes before the cast, so that a count too large for an int is never converted. A
    // count of 0.4 sends no icon, 7 sends seven and 3000 sends fifty.
    for (int index = 0; index < static_cast<int>(std::min(count, MostFlyingItems)); ++index) {
        Node* icon = &item.Instantiate(_UIdialogsParent.Get());
        const glm::vec2 scale = icon->Scale();
        icon->SetPosition(start);
        icon->SetScale(0);
        Tweens::Sequence(*icon)
            .Append(Tweens::Scale(*icon, scale * 1.2F, 0.5F))
            .Append(Tweens::Scale(*icon, scale * 0.5F, 0.5F));
        // Runs beside the scaling, which takes 1 second. This one takes 1.2 to 1.4, so the icon is
        // destroyed after both have ended.
        Tweens::Sequence(*icon)
            .AppendInterval(Random::Range(0.F, 0.2F))
            .Append(Tweens::Move(*icon, start + RandomPointInDisc() * ScatterPixels, 0.5F).SetEase(Ease::OutExpo))
            .Append(Tweens::Move(*icon, target->Position(), 0.7F).SetEase(Ease::InSine))
            .OnComplete([icon] { icon->Destroy(); });
    }
}

} // namespace Vorsa
