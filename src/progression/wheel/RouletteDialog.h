#pragma once

#include "engine/content/Config.h"
#include "engine/content/Template.h"
#include "progression/wheel/RoulettePrizesConfig.h"
#include "ui/dialogs/Dialog.h"

namespace Vorsa {

class AudioSource;
class Button;
class CountdownTimer;
class LocalizedText;
class RouletteShow;
struct GlobalCapacityBoost;
struct RouletteSettings;

/// The prize wheel: three spins, each for a video, and then a wait. A spin that has been spent always pays, even if
/// the game or the scene ends while the reel turns.
class RouletteDialog : public Dialog {
public:
    static constexpr char CURRENT_ATTEMPTS[] = "current_attempts";
    static constexpr char FIRST_ROTATION_PREF[] = "roulette_first_rotation";
    static constexpr char LAST_ROTATION_TIME_PREF[] = "roulette_last_rotation_time";

    /// Refused during a spin.
    void Hide() override;
    /// Spends a spin; the reward of the video.
    void RotateReel();
    /// Null only when no slot has any weight.
    const RoulettePrize* GetPrizeByChance() const;

    void UpdateRotateButtonView();
    void UpdateTimerOnCountdownEnd();
    void CheckForReward();
    void UpdateAdsButtonsInteracting(bool interactable);
    static void InvokeBoostUpdateInvent(const GlobalCapacityBoost& boost);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStart() override;
    void OnLateFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override { EndSpin(); }
    void OnQuit() override { EndSpin(); }

    void LayOutReel();
    void OnRotateClicked();
    void SetAttempts(int attempts);
    /// Does nothing unless a spin is under way. Gives the money that it paid.
    double EndSpin();
    double GrantPrize() const;

    Config<RoulettePrizesConfig> _roulettePrizesConfig;
    Ref<Button> _rotateButton;
    Ref<Node> _rotateButtonDefaultView;
    Ref<CountdownTimer> _rotateButtonTimer;
    Template _rouletteItemView;
    Ref<Node> _reelRect;
    Ref<LocalizedText> _attemptsText;
    Ref<RouletteShow> _show;

    Config<RouletteSettings> _settings;
    std::vector<Ref<Node>> _slots;
    RoutineHandle _readinessCheck;
    float _cashedMusicSpeed = 1;
    int _currentAttempts = 0;
    bool _isRotating = false;
    RoulettePrize _drawnPrize;
    Ref<AudioSource> _spinSound;

    BOOST_DESCRIBE_CLASS(RouletteDialog, (Dialog), (), (),
                         (_roulettePrizesConfig, _rotateButton, _rotateButtonDefaultView, _rotateButtonTimer,
                          _rouletteItemView, _reelRect, _attemptsText, _show))
};

} // namespace Vorsa
