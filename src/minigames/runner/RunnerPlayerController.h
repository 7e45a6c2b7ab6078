#pragma once

#include "minigames/runner/HoldType.h"
#include "minigames/runner/RunnerUnit.h"

namespace Vorsa {

/// A robber. He joins the group when this component starts, and runs with it until something holds him up.
class RunnerPlayerController : public RunnerUnit {
public:
    /// The physics layer of the robbers.
    static constexpr int Layer = 13;

    bool IsLife() const { return isLife; }
    Vorsa::HoldType HoldType() const { return _holdType; }

    /// He takes off once he stands on ground at about that x, or beyond it.
    void Jump(float x);
    /// Ends his run: he keels over where he is. Called again, it changes only the cause.
    void HoldUp(Vorsa::HoldType cause);
    void HoldByHole() { HoldUp(Vorsa::HoldType::BY_HOLE); }
    void HoldByPolice() { HoldUp(Vorsa::HoldType::BY_POLICE); }
    void DisableUnit() { GetNode().SetActive(false); }

private:
    void OnStart() override;
    void OnFixedStep() override;

    void Run();
    void LieStill();
    void Die(Vorsa::HoldType cause);

    LayerMask m_WhatIsCar;
    Ref<Node> m_WallCheck;
    Ref<Particles> _stars;

    bool isLife = true;
    glm::vec2 _deathPoz{0};
    Vorsa::HoldType _holdType = Vorsa::HoldType::NONE;
    BOOST_DESCRIBE_CLASS(RunnerPlayerController, (RunnerUnit), (), (), (m_WhatIsCar, m_WallCheck, _stars))
};

} // namespace Vorsa
