/*
 * Declares the screens of the flying game and the controller that switches between them. The base
 * class turns a screen's node on and off and holds the game controller to which the derived
 * screens bind their buttons when they are created. The derived screens add setters for what they
 * display, and these work apart from the switching, so a caller fills in a screen and asks for it
 * to be shown in separate calls.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

class Button;
class DoubleCounterText;
class FODGameController;
class LocalizedText;

/// One of the flying game's screens, of which `FODScreensController` shows one at a time.
class FODScreen : public Component {
public:
    // Virtual because the win screen adds its timer, and the switcher only knows the base type. An
    // override must still call this one, or the node stays off.
    virtual void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }

protected:
    // Takes a member of the game controller without arguments, to be called when the button is
    // clicked.
    void Bind(Button& button, void (FODGameController::*action)());

private:
    Ref<FODGameController> _gameController;
    BOOST_DESCRIBE_CLASS(FODScreen, (Component), (), (), (_gameController))
};

class FODStartScreen : public FODScreen {
    void OnCreated() override;

    Ref<Button> _startButton;
    BOOST_DESCRIBE_CLASS(FODStartScreen, (FODScreen), (), (), (_startButton))
};

class FODGameScreen : public FODScreen {
public:
    void SetDistance(float distance);
    void SetBagPrize(double prize);

private:
    void OnCreated() override;

    Ref<Button> _pauseButton;
    Ref<LocalizedText> _distanceText;
    Ref<LocalizedText> _bagPrizeText;
    BOOST_DESCRIBE_CLASS(FODGameScreen, (FODScreen), (), (), (_pauseButton, _distanceText, _bagPrizeText))
};

class FODPauseScreen : public FODScreen {
    void OnCreated() override;

    Ref<Button> _resumeButton;
    BOOST_DESCRIBE_CLASS(FODPauseScreen, (FODScreen), (), (), (_resumeButton))
};

class FODLooseScreen : public FODScreen {
public:
    // Takes a localization key, not the finished text.
    void SetLooseText(const std::string& key);

private:
    Ref<LocalizedText> _looseText;
    BOOST_DESCRIBE_CLASS(FODLooseScreen, (FODScreen), (), (), (_looseText))
};

/// Shows money that is already in the wallet, and a moment later lets the money counters catch up with it.
class FODWinScreen : public FODScreen {
public:
    void SetMoney(double money);
    void Show() override;

private:
    void UpdateMoneyDelayed() const;

    Ref<DoubleCounterText> _moneyText;
    // The sum won, held between SetMoney and the delayed message.
    double _money = 0;
    BOOST_DESCRIBE_CLASS(FODWinScreen, (FODScreen), (), (), (_moneyText))
};

// Keeps one of the five screens active. Switching goes through ShowOnly, so a new screen must be
// added to its list as well as here, or it would stay visible beside the others.
class FODScreensController : public Component {
public:
    void ShowStartScreen() { ShowOnly(*_startScreen); }
    void ShowGameScreen() { ShowOnly(*_gameScreen); }
    void ShowPauseScreen() { ShowOnly(*_pauseScreen); }
    void ShowLooseScreen() { ShowOnly(*_looseScreen); }
    void ShowWinScreen() { ShowOnly(*_winScreen); }

private:
    void ShowOnly(const FODScreen& wanted);

    // The base type is enough here, since the controller only shows and hides.
    Ref<FODScreen> _startScreen;
    Ref<FODScreen> _gameScreen;
    Ref<FODScreen> _pauseScreen;
    Ref<FODScreen> _looseScreen;
    Ref<FODScreen> _winScreen;
    BOOST_DESCRIBE_CLASS(FODScreensController, (Component), (), (),
                         (_startScreen, _gameScreen, _pauseScreen, _looseScreen, _winScreen))
};

} // namespace Vorsa
