#pragma once

#include "minigames/runner/RunnerUnit.h"

namespace Vorsa {

struct Contact;

/// The officer. He keeps the robbers' pace, jumps at triggers tagged "JumpPoint" and falls back to the screen's edge
/// after one tagged "BackPoint".
class RunnerAiController : public RunnerUnit {
public:
    /// How far left of the screen he enters.
    static constexpr float EntryMargin = 4.4f;

    /// Stops him for good.
    void HoldUp();

private:
    void OnCreated() override;
    void OnFixedStep() override;
    void OnTrigger(const Contact& contact);

    bool _thievesCaught = false;
    bool _needBack = false;
    BOOST_DESCRIBE_CLASS(RunnerAiController, (RunnerUnit), (), (), ())
};

} // namespace Vorsa
