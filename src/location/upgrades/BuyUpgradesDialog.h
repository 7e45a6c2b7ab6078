#pragma once

#include "economy/balance/GameBalance.h"
#include "engine/math/Color.h"
#include "engine/render/Picture.h"
#include "ui/dialogs/Dialog.h"

#include <optional>

namespace Vorsa {

class Image;
class Label;
class LocalizedText;
class MovingSceneObject;
class ResizeProgressBar;
class Toggle;
class WorkplaceController;

/// Sells a workplace's levels by 1, 10, 50 or as many as the money buys, and shows what they would change. A single
/// level that is too dear can be had for a video. The opener's handler applies and charges; the dialog pays the
/// milestones' diamonds.
class BuyUpgradesDialog : public Dialog {
public:
    /// Gets the upgrade with the price that is to be charged, after any discount.
    using BuyClickHandler = std::function<void(const CalculatedUpgradeInfo&)>;

    /// The preference that holds the last step chosen.
    static constexpr char StepPref[] = "upgrade_toggle_number";
    static constexpr int MaxStep = -1;

    void Setup(WorkplaceController& workplaceController, const WorkplacesViewSetup& workplacesViewSetup,
               double discountMult, BuyClickHandler onBuyClicked, bool inTutorialState);
    /// A locked dialog cannot be closed; it goes by itself after a purchase, or a refusal of the video.
    void SetTutorialState(bool locked);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    std::array<std::pair<int, Toggle*>, 4> Steps() const;

    void OnToggleChanged(int levelsCount);
    void UpdateDialog();
    void UpdateWorkplaceName();
    void UpdateFigures();
    void UpdateMoneyCount(double money);
    void SetProgressBars();
    bool CanOfferAds() const;
    void TryActivateAds();

    void OnPositiveClicked();
    void OfferAds();
    /// The reward of the video, which holds all it needs in case it outlives the dialog.
    std::function<void()> GetUpgradeByAds();
    void Buy();
    /// Pays the milestones' diamonds and has the levels applied; `dialog` is null if it is gone.
    static void Grant(BuyUpgradesDialog* dialog, const Workplace& workplace, int64_t levels,
                      const std::function<void()>& apply);
    void ReleaseTutorial();

    void ShowDiamondsTutorial() { _diamondsTutorial->SetActive(true); }
    void HideDiamondsTutorial() { _diamondsTutorial->SetActive(false); }
    Routine MoveDiamonds(int64_t count);
    void LaunchDiamond();

    Ref<LocalizedText> _nameText;
    Ref<LocalizedText> _levelText;
    Ref<Image> _faceImage;
    Picture _collectorFace;
    Picture _deliveryFace;

    Ref<LocalizedText> _milestoneText;
    Ref<ResizeProgressBar> _progressBar;
    Ref<ResizeProgressBar> _nextProgressBar;
    Ref<Label> _progressMultiplierText;
    Ref<Label> _diamondsCountText;
    /// The icon of which copies fly to the diamond counter.
    Ref<MovingSceneObject> _diamondMovingObject;
    Ref<Node> _diamondsTutorial;
    Ref<Button> _diamondsTutorialButton;

    Ref<Label> _capacityText;
    Ref<Label> _capacityBonusText;
    Ref<LocalizedText> _incomeText;
    Ref<LocalizedText> _incomeNextText;
    Ref<Label> _durationText;
    Ref<Label> _durationNextText;
    Ref<Label> _workersCountText;
    Ref<Label> _workersCountBonusText;

    Ref<Toggle> _toggle1X;
    Ref<Toggle> _toggle10X;
    Ref<Toggle> _toggle50X;
    Ref<Toggle> _toggleMax;
    Ref<Button> _positiveButton;
    Ref<Label> _priceText;
    Ref<Node> _adsImage;

    Ref<WorkplaceController> _workplaceController;
    std::shared_ptr<Workplace> _workplace;
    const WorkplaceSetup* _workplaceSetup = nullptr;
    const WorkplacesViewSetup* _workplacesViewSetup = nullptr;
    BuyClickHandler _onBuyClicked;
    Ref<Node> _diamondTarget;
    Color _priceTextStartColor;

    int _levelsCount = 1;
    /// The selection, with the discount in its price; none until a step is chosen.
    std::optional<CalculatedUpgradeInfo> _upgradeInfo;
    double _upgradeDiscountMult = 1;
    bool _enoughMoney = false;
    bool _isLocked = false;
    BOOST_DESCRIBE_CLASS(BuyUpgradesDialog, (Dialog), (), (),
                         (_nameText, _levelText, _faceImage, _collectorFace, _deliveryFace, _milestoneText,
                          _progressBar, _nextProgressBar, _progressMultiplierText, _diamondsCountText,
                          _diamondMovingObject, _diamondsTutorial, _diamondsTutorialButton, _capacityText,
                          _capacityBonusText, _incomeText, _incomeNextText, _durationText, _durationNextText,
                          _workersCountText, _workersCountBonusText, _toggle1X, _toggle10X, _toggle50X, _toggleMax,
                          _positiveButton, _priceText, _adsImage))
};

} // namespace Vorsa
