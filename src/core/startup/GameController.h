#pragma once

#include "engine/content/Config.h"
#include "engine/scene/Component.h"

namespace Vorsa {

struct Pages;

/// Watches over the game once the first location has switched it on: the frame rate, each scene's music, the offer of
/// the daily prize, and the request for a rating.
class GameController : public Component {
public:
    /// The preference that halves the frame rate when it is 1.
    static constexpr char PerformancePref[] = "performance_value";
    /// The stored flags of the rating request: it has been scheduled once, and it has been answered.
    static constexpr char ShownFirstTimeRateAppKey[] = "shown_first_time_rate_app";
    static constexpr char RateAppShownKey[] = "rate_app_shown";

    /// Sets the frame rate from the preference.
    static void ApplyFrameRate();

    /// Opens the daily prizes if one is due and the scene's location allows it.
    void CheckPrizes();
    /// After the tutorial, asks for a rating ten seconds from now: at most once a day, until the player answers.
    void CheckWhetherNeedToShowRateAppDialog();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStart() override;

    void LevelWasLoaded();
    void ScheduleRatePrompt();
    void DelayedShow();
    void ShowRateGameDialog();
    void RateGame();

    Config<Pages> _pages;

    BOOST_DESCRIBE_CLASS(GameController, (Component), (), (), (_pages))
};

} // namespace Vorsa
