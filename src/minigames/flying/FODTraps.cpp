/*
 * Gives each kind of trap its motion. Traps are reused, so enabling one kills the tweens left from
 * its last use where it has them, puts it back to a known place and draws new random values. Start
 * positions are noted once at creation, since later ones would include the motion.
 */
#include "minigames/flying/FODTraps.h"

#include "engine/scene/Random.h"
#include "engine/tween/Tweens.h"

namespace Vorsa {
namespace {

constexpr float PlatformTravel = 7;
constexpr float GateTravel = 2;

void SetX(Node& node, float x) { node.SetPosition({x, node.Position().y}); }
bool CoinToss() { return Random::Range(0, 2) == 0; }

Tween ToAndFro(const Tween& tween, float delay) {
    return tween.SetEase(Ease::Linear).SetDelay(delay).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void PauseTweens(const Node& node, bool paused) {
    // An inactive node is skipped with its whole branch, so tweens below it are neither paused nor
    // resumed.
    if (!node.IsActive()) return;
    paused ? Tweens::Pause(node) : Tweens::Play(node);
    for (const auto& child : node.Children()) PauseTweens(*child, paused);
}

} // namespace

void FODTrap::SetPaused(bool paused) { PauseTweens(GetNode(), paused); }

void FODStaticPlatformTrap::OnEnabled() { SetX(GetNode(), Random::Range(-3.0f, 3.0f)); }

void FODMovingPlatformTrap::OnEnabled() {
    const float duration = Random::Range(2.0f, 4.0f);
    const float delay = Random::Range(0.0f, 0.25f);
    float from = _startPosition.x;
    float to = from - PlatformTravel;
    // Either end may come first: from a start at 3.5 the platform runs to -3.5, or the other way
    // round.
    if (CoinToss()) std::swap(from, to);
    // The old tween has to go before the node is placed, or it would go on moving it against the
    // new one.
    Tweens::Kill(GetNode());
    SetX(GetNode(), from);
    ToAndFro(Tweens::MoveX(GetNode(), to, duration), delay).Seek(Random::Range(0.0f, 1.0f));
}

void FODTwoMovingPlatformsTrap::OnCreated() {
    _leftPlatformStartPosition = _leftPlatform->LocalPosition();
    _rightPlatformStartPosition = _rightPlatform->LocalPosition();
}

void FODTwoMovingPlatformsTrap::OnEnabled() {
    const float duration = Random::Range(0.5f, 1.5f);
    const float delay = Random::Range(0.0f, 0.25f);
    // Both platforms share one duration and delay, so they open and close in step.
    const auto start = [&](Node& platform, glm::vec2 home, float travel) {
        Tweens::Kill(platform);
        platform.SetLocalPosition(home);
        ToAndFro(Tweens::LocalMoveX(platform, home.x + travel, duration), delay);
    };
    start(*_leftPlatform, _leftPlatformStartPosition, -GateTravel);
    start(*_rightPlatform, _rightPlatformStartPosition, GateTravel);
}

void FODTrainTrapView::OnEnabled() {
    Node& train = *_trainTransform;
    const auto speed = static_cast<float>(Random::Range(10, 30));
    const float side = CoinToss() ? 1 : -1;
    const float from = side * Random::Range(20.0f, 100.0f);
    const float to = -side * Random::Range(20.0f, 100.0f);
    Tweens::Kill(train);
    train.SetLocalPosition({from, train.LocalPosition().y});
    // Dividing the way by the speed keeps the speed as drawn, however long the way: from 50 to -30
    // at 20 units per second takes 4 seconds.
    Tweens::LocalMoveX(train, to, std::abs(to - from) / speed).SetEase(Ease::Linear);
}

void FODCatcher::OnEnabled() {
    Node& node = GetNode();
    Tweens::Kill(node);
    SetX(node, _startPosition.x);
    // Starts tilted by 60 degrees to its own side and swings to level after a random delay.
    node.SetRotation(60 * Side());
    const float duration = Random::Range(0.2f, 1.0f);
    Tweens::Rotate(node, 0, duration).SetEase(Ease::OutBack).SetDelay(Random::Range(0.5f, 1.5f));
}

void FODCatcher::OnBagCaught() {
    Node& node = GetNode();
    // Ends a swing that is still running, so the sag starts from the angle reached so far.
    Tweens::Kill(node);
    Tweens::Rotate(node, node.Rotation() + 20 * Side(), 0.5f).SetEase(Ease::OutBounce);
    // The delay of 0.6 seconds lets the sag of 0.5 finish before the net slides off. The next
    // OnEnabled undoes the shift.
    Tweens::MoveX(node, node.Position().x + 4 * Side(), 0.8f).SetEase(Ease::InSine).SetDelay(0.6f);
}

} // namespace Vorsa
