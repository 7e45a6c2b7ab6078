#pragma once

#include "engine/render/Label.h"
#include "engine/ui/Button.h"

namespace Vorsa {

class InterstitialButton;

class PersistAcrossScenes : public Component {
    void OnStart() override { GetNode().KeepAcrossScenes(); }
};

/// Gathers the buttons that may show an interstitial, to be looked at in a debugger.
class Finder : public PersistAcrossScenes {
public:
    void Find();

private:
    std::vector<Ref<InterstitialButton>> _foundObjects;
};

/// Each tap shows the next power of ten as the game writes money.
class TestNumbers : public Component {
    void OnStart() override { button->Clicked.Add(this, &TestNumbers::Calculate); }
    void Calculate();

    Ref<Button> button;
    Ref<Label> _text;
    double baseNumber = 10;

    BOOST_DESCRIBE_CLASS(TestNumbers, (Component), (), (), (button, _text, baseNumber))
};

/// Logs the real time since the launch at an interval, to be held against a stopwatch.
class TimeHackChecker : public Component {
public:
    static std::string ConvertSecondsToTime(float seconds);

private:
    void OnStart() override { lastInterval = Time::RealNow(); }
    void OnFrame() override;

    float updateInterval = 1;
    double lastInterval = 0;

    BOOST_DESCRIBE_CLASS(TimeHackChecker, (Component), (), (), (updateInterval))
};

} // namespace Vorsa
