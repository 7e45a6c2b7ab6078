#pragma once

#include "location/hud/ResourcePanel.h"

namespace Vorsa {

class BonusesController;
class Button;
class CountdownTimer;
class Label;

/// What lies over a location: the counters, the buttons of the game's features, and two windows of five minutes that
/// a video starts, one of double speed and one of lower prices. A window is known only by its stored start, so it
/// goes on while the game is closed. Any button may be missing.
class LocationInterface : public ResourcePanel {
public:
    /// After a location's name, the stored times at which its windows began.
    static constexpr char LAST_SPEED_UP_TIME[] = "_last_speed_up_time";
    static constexpr char LAST_UPGRADE_DISCOUNT_TIME[] = "_last_upgrade_discount_time";

    void ShowSettingsDialog();
    void ShowBonusesDialog();
    void ShowWantedPersonsDialog();
    void ShowChestsDialog();
    void ShowStatsDialog();
    void ShowShop();
    void ShowDailyPrizesDialog();
    /// The laboratory is in the City; elsewhere this says that it is closed.
    void ShowPremiumFloorsLaboratoryDialog();
    void ShowSpeedUpViewVideoDialog();
    void ShowDiscountViewVideoDialog();

    /// Each starts its window anew.
    void OnVideoSpeedUpShown();
    void OnVideoDiscountShown();
    /// Plays a video that has no reward.
    static void PlayAdditionalIncomeVideo();
    void ShowSpeedUpPromo(bool value);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStart() override;
    void ConnectButtons();
    void ShowRebirthInfo();
    void PlaySpeedUpVideo();
    void PlayUpgradeDiscountVideo();
    void CheckForReward();
    void UpdateSpeedUpState();
    void UpdateUpgradeDiscountState();

    Ref<Button> _settingsButton;
    Ref<Button> _shopButton;
    Ref<Button> _chestsButton;
    Ref<Button> _dailyPrizesButton;
    Ref<Button> _laboratoryButton;
    Ref<Button> _bonusesButton;
    Ref<Button> _wantedPersonsButton;
    Ref<Button> _statsButton;
    Ref<Button> _achievementsButton;
    Ref<Button> _leaderboardsButton;
    Ref<Button> _rebirthButton;
    Ref<Label> _rebirthRateText;

    Ref<Button> _speedUpButton;
    Ref<Node> _speedUpTitle;
    Ref<CountdownTimer> _speedUpTimer;
    Ref<Node> _speedUpPromoImage;
    Ref<Button> _upgradeDiscountButton;
    Ref<Node> _upgradeDiscountTitle;
    Ref<CountdownTimer> _upgradeDiscountTimer;

    Ref<BonusesController> _bonusesController;
    bool _started = false;
    BOOST_DESCRIBE_CLASS(LocationInterface, (ResourcePanel), (), (),
                         (_settingsButton, _shopButton, _chestsButton, _dailyPrizesButton, _laboratoryButton,
                          _bonusesButton, _wantedPersonsButton, _statsButton, _achievementsButton, _leaderboardsButton,
                          _rebirthButton, _rebirthRateText, _speedUpButton, _speedUpTitle, _speedUpTimer,
                          _speedUpPromoImage, _upgradeDiscountButton, _upgradeDiscountTitle, _upgradeDiscountTimer))
};

} // namespace Vorsa
