/*
 * Works out and shows what the chosen number of levels costs and changes. A toggle leads through
 * OnToggleChanged to UpdateDialog, which puts the selection in _upgradeInfo, takes the discount
 * into its price and refills the texts, figures and bars. UpdateMoneyCount is part of that, and
 * also runs alone when the money or the advert state changes, to set the price colour, the button
 * and the video icon. Toggles do nothing until Setup has supplied a workplace.
 */
#include "location/upgrades/BuyUpgradesDialog.h"

#include "core/Context.h"
#include "core/adverts/AdsDealer.h"
#include "core/adverts/AdsHelper.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/text/LargeNumber.h"
#include "core/text/NumberText.h"
#include "economy/records/Workplace.h"
#include "economy/setup/WorkplaceSetup.h"
#include "economy/setup/WorkplacesViewSetup.h"
#include "economy/wallet/PlayerState.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/scene/Find.h"
#include "engine/ui/Toggle.h"
#include "location/hud/PriceColor.h"
#include "location/upgrades/UpgradeFigures.h"
#include "location/workplaces/WorkplaceController.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "ui/localization/LocalizedText.h"
#include "ui/widgets/ResizeProgressBar.h"

#include <cmath>
#include <stdexcept>

// What the dialog shows. The purchase itself is in UpgradePurchase.cpp.
namespace Vorsa {

namespace {

constexpr char IncomeFormat[] = "UpgradesDialog_income_format";
constexpr char LevelFormat[] = "UpgradesDialog_level_format";

Picture FloorFace(const Robbery& floor, const WorkplaceSetup& setup, Picture plain) {
    // Number 0 keeps the plain face. So does a number past the end of the list, and a negative
    // one, which the cast turns into a huge index.
    const auto index = static_cast<size_t>(floor.PremiumTypeNumber);
    if (index == 0 || !setup.PremiumFloorsSetup || index >= setup.PremiumFloorsSetup->PremiumFloorsData.size())
        return plain;
    const Picture face = setup.PremiumFloorsSetup->PremiumFloorsData[index].RobberFace;
    return face ? face : plain;
}

std::string Times(int64_t count) { return count >= 1 ? "x" + std::to_string(count) : ""; }

/// In seconds, to a hundredth, as the cycle itself; a change too small to show is none rather than "-0".
std::string CycleChange(double seconds) {
    constexpr double Hundredths = 100;
    const double shown = std::round(seconds * Hundredths) / Hundredths;
    return NumberText::Format(shown == 0 ? 0 : shown, "0.##");
}

} // namespace

void BuyUpgradesDialog::OnCreated() {
    _priceTextStartColor = _priceText->color;
    HideDiamondsTutorial();
    _diamondsTutorialButton->Clicked.Add(this, &BuyUpgradesDialog::HideDiamondsTutorial);
    _positiveButton->Clicked.Add(this, &BuyUpgradesDialog::OnPositiveClicked);
    for (const auto& [step, toggle] : Steps())
        toggle->Changed.Add(this, [this, levels = step](bool on) {
            // Of two toggles that change together only the one switched on counts, and none does
            // before Setup has set the workplace.
            if (on && _workplace) OnToggleChanged(levels);
        });
}

void BuyUpgradesDialog::OnEnabled() {
    Messenger::AddListener(MessageKeys::MoneyUpdated, this, [this](const Bundle& bundle) {
        // With MAX, a change of money can change the number of levels, so the whole selection is
        // worked out anew. At a fixed step the price stays, and only whether it can be paid may
        // change.
        if (_upgradeInfo && _levelsCount == MaxStep)
            UpdateDialog();
        else
            UpdateMoneyCount(bundle.Get<double>(MessageKeys::MoneyUpdatedValue));
    });
    Messenger::AddListener(MessageKeys::UpgradeDiscountChanged, this, [this](const Bundle& bundle) {
        _upgradeDiscountMult = bundle.Get<double>(MessageKeys::UpgradeDiscountValue);
        if (_upgradeInfo) UpdateDialog();
    });
    // Whether a tap may offer a video changes with the advert budget.
    AdsDealer& dealer = Context::AdsHelper().Dealer();
    const auto refresh = [this] { UpdateMoneyCount(PlayerState::GetMoneyCount()); };
    for (Event<>* change : {&dealer.SkipStateChange, &dealer.Recharged, &dealer.Empty}) change->Add(this, refresh);
}

void BuyUpgradesDialog::OnDisabled() {
    Messenger::RemoveListeners(this);
    AdsDealer& dealer = Context::AdsHelper().Dealer();
    // Has to name the same three events as OnEnabled, or a handler would stay behind on the
    // dealer.
    for (Event<>* change : {&dealer.SkipStateChange, &dealer.Recharged, &dealer.Empty}) change->Remove(this);
}

std::array<std::pair<int, Toggle*>, 4> BuyUpgradesDialog::Steps() const {
    return {{{1, &*_toggle1X}, {10, &*_toggle10X}, {50, &*_toggle50X}, {MaxStep, &*_toggleMax}}};
}

void BuyUpgradesDialog::Setup(WorkplaceController& workplaceController, const WorkplacesViewSetup& workplacesViewSetup,
                              double discountMult, BuyClickHandler onBuyClicked, bool inTutorialState) {
    _isLocked = inTutorialState;
    _workplaceController = &workplaceController;
    _workplaceSetup = &workplaceController.GetWorkplaceSetup();
    _workplace = workplaceController.GetWorkplace();
    _workplacesViewSetup = &workplacesViewSetup;
    _upgradeDiscountMult = discountMult;
    _onBuyClicked = std::move(onBuyClicked);
    _diamondTarget = FindWithTag("diamondTarget");
    if (!_diamondTarget) throw std::runtime_error("object with tag diamondTarget not found");

    UpdateWorkplaceName();
    _nextProgressBar->SetProgress(0);
    // An outlook for 0 more levels gives the present progress.
    _progressBar->SetProgress(MilestoneOutlook::Of(*_workplace, 0).progress);
    const int stored = Platform::Current().Preferences().GetInt(StepPref);
    // A stored 0 selects step 1. The first selection comes about through the toggle's Changed
    // event, so the workplace, its setup and the discount have to be in place before this loop. A
    // stored number that matches no step switches nothing on.
    for (const auto& [step, toggle] : Steps())
        if (step == (stored == 0 ? 1 : stored)) toggle->SetOn(true);
}

void BuyUpgradesDialog::SetTutorialState(bool locked) {
    _isLocked = locked;
    _closeButton->GetNode().SetActive(!locked);
    if (locked) DisableHideArea();
}

void BuyUpgradesDialog::OnToggleChanged(int levelsCount) {
    _levelsCount = levelsCount;
    Platform::Current().Preferences().SetInt(StepPref, levelsCount);
    UpdateDialog();
}

void BuyUpgradesDialog::UpdateDialog() {
    const double money = PlayerState::GetMoneyCount();
    _upgradeInfo = _levelsCount == MaxStep
                       ? GameBalance::CalcMaxUpgradeInfo(*_workplaceSetup, *_workplace, money)
                       : GameBalance::GetCalculatedUpgradeInfo(*_workplaceSetup, *_workplace, _levelsCount);
    // The info is worked out afresh each time, so the discount is taken once: 1000 at 0.8 is 800,
    // however often the dialog refreshes.
    _upgradeInfo->Price *= _upgradeDiscountMult;
    _priceText->SetText(LargeNumber::ToString(_upgradeInfo->Price));
    _levelText->SetText(LevelFormat, {_workplace->Level, _upgradeInfo->LevelsCount});
    UpdateFigures();
    UpdateMoneyCount(money);
    SetProgressBars();
}

void BuyUpgradesDialog::UpdateWorkplaceName() {
    // Whatever is neither a floor nor collecting is shown as delivering.
    if (const auto* floor = dynamic_cast<const Robbery*>(_workplace.get())) {
        _nameText->SetText(_workplacesViewSetup->StatsDialogNumberFormat, {floor->Number});
        _faceImage->picture = FloorFace(*floor, *_workplaceSetup, _workplacesViewSetup->RobberFace);
    } else if (_workplace->Kind() == WorkplaceKind::Collecting) {
        _nameText->SetText(_workplacesViewSetup->StatsDialogCollectingTitle);
        _faceImage->picture = _collectorFace;
    } else {
        _nameText->SetText(_workplacesViewSetup->StatsDialogDeliveringTitle);
        _faceImage->picture = _deliveryFace;
    }
}

void BuyUpgradesDialog::UpdateFigures() {
    const auto* floor = dynamic_cast<const Robbery*>(_workplace.get());
    // Floors with premium number 0 show their crew and its growth; everything else shows a fixed 1
    // and 0.
    const bool showsCrew = floor && floor->PremiumTypeNumber == 0;
    _workersCountText->SetText(showsCrew ? std::to_string(floor->WorkersCount) : "1");
    _workersCountBonusText->SetText(showsCrew ? "+" + std::to_string(_upgradeInfo->WorkersCountBonus) : "0");

    const Manager* manager = _workplaceController->GetManager().get();
    // An empty upgrade gives the present figures. Both sides go through the same calculation with
    // the same manager, so the differences come from the levels alone. Cycles of 2.5 and then 2.25
    // seconds show a change of -0.25.
    const auto now = WorkplaceYield::After({}, *_workplace, *_workplaceSetup, manager);
    const auto next = WorkplaceYield::After(*_upgradeInfo, *_workplace, *_workplaceSetup, manager);
    _durationText->SetText(NumberText::Format(now.cycleSeconds, "0.##"));
    _durationNextText->SetText(CycleChange(next.cycleSeconds - now.cycleSeconds));
    _capacityText->SetText(LargeNumber::ToStringWithDecimals(now.capacity));
    _capacityBonusText->SetText("+" + LargeNumber::ToStringWithDecimals(next.capacity - now.capacity));
    _incomeText->SetText(IncomeFormat, {LargeNumber::ToStringWithDecimals(now.incomePerSecond)});
    _incomeNextText->SetText(IncomeFormat,
                             {"+" + LargeNumber::ToStringWithDecimals(next.incomePerSecond - now.incomePerSecond)});
}

void BuyUpgradesDialog::UpdateMoneyCount(double money) {
    // Money and advert events can arrive before the first selection, when there is no price to
    // compare with.
    if (!_upgradeInfo) return;
    // A selection of 0 levels cannot be bought, whatever its price.
    _enoughMoney = money >= _upgradeInfo->Price && _upgradeInfo->LevelsCount > 0;
    ColorPrice(*_priceText, _enoughMoney, _priceTextStartColor, _upgradeDiscountMult);
    // Without the money a tap can only offer a video, and while the tutorial holds the dialog, let it go.
    _positiveButton->interactable = _enoughMoney || CanOfferAds() || _isLocked;
    TryActivateAds();
}

// Reads _enoughMoney, so UpdateMoneyCount has to set that first.
void BuyUpgradesDialog::TryActivateAds() { _adsImage->SetActive(!_enoughMoney && CanOfferAds()); }

bool BuyUpgradesDialog::CanOfferAds() const {
    const AdsDealer& dealer = Context::AdsHelper().Dealer();
    // A video is offered for a single level only, so the steps 10, 50 and MAX never offer one,
    // even when the dealer is ready.
    return _levelsCount == 1 && !dealer.InSkipDelay() && !dealer.InRecharge();
}

void BuyUpgradesDialog::SetProgressBars() {
    const auto outlook = MilestoneOutlook::Of(*_workplace, _upgradeInfo->LevelsCount);
    // If the chosen levels reach a milestone, its diamonds are shown, otherwise those of the next
    // one. With 2 reached and 10 diamonds the texts read "x2" and "x10"; with none reached the
    // multiplier stays empty, because Times gives no text below 1.
    const int64_t diamonds = outlook.reached > 0 ? outlook.diamonds : outlook.nextDiamonds;
    _progressBar->SetProgress(outlook.progress);
    _nextProgressBar->SetProgress(outlook.nextProgress);
    _progressMultiplierText->SetText(diamonds >= 1 ? Times(outlook.reached) : "");
    _diamondsCountText->SetText(Times(diamonds));
    // A next level of 0 means that no milestone is left to name.
    if (outlook.nextLevel > 0)
        _milestoneText->SetText("UpgradesDialog_milestone", {outlook.nextLevel});
    else
        _milestoneText->SetText("UpgradesDialog_no_milestone");
}

} // namespace Vorsa
