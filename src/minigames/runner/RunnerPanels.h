#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "minigames/runner/HoldType.h"

namespace Vorsa {

class AttemptController;
class Button;
class DoubleCounterText;
class LoadSceneButton;
class LocalizedText;

/// The start menu: a run costs an attempt, or an advert. It lies below the `RunnerController`.
class StartPanelController : public Component {
    void OnStart() override;

    void TryStartGame();
    void StartGame();

    Ref<Button> _startButton;
    Ref<AttemptController> _attemptController;
    Ref<LoadSceneButton> _loadSceneButton;
    bool _canStart = true;
    BOOST_DESCRIBE_CLASS(StartPanelController, (Component), (), (),
                         (_startButton, _attemptController, _loadSceneButton))
};

/// Tells how the run ended and pays its score, exactly once and at once; the wallet counts it up a moment later.
class RunnerGameOverPanel : public Component {
public:
    void SetupPanel(double score, HoldType cause);
    void TryRestartGame();

private:
    /// Adds the score to the wallet.
    static void CountText(double score);

    Ref<AttemptController> _attemptController;
    Ref<DoubleCounterText> _scoreText;
    Ref<LocalizedText> _gameOverDescription;
    BOOST_DESCRIBE_CLASS(RunnerGameOverPanel, (Component), (), (),
                         (_attemptController, _scoreText, _gameOverDescription))
};

/// Answers the press itself, not the release: a jump cannot wait.
class JumpButtonController : public Component, public PointerListener {
public:
    Event<> Jump;

private:
    void OnPointerDown(const Pointer& pointer) override;

    /// Wobbles at each press.
    Ref<Node> _face;
    BOOST_DESCRIBE_CLASS(JumpButtonController, (Component), (), (), (_face))
};

} // namespace Vorsa
