/*
 * Flies a helicopter through the scene and has it drop the roulette's button, which opens the
 * lock. `OnStart` decides whether to begin at once, wait for the tutorial or do nothing.
 * `InitializeFly` then waits a random time, `StartFly` starts the movement, and `OnFrame` watches
 * the position to let the load go.
 */
#include "progression/wheel/HelicopterRouletteController.h"

#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "economy/VorsaContext.h"
#include "economy/setup/SettingsHolder.h"
#include "engine/scene/Find.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tweens.h"
#include "progression/prizes/RewardEffects.h"
#include "progression/wheel/RouletteButtonController.h"
#include "progression/wheel/RouletteSettings.h"
#include "story/locks/LockType.h"
#include "story/locks/LockUtils.h"
#include "story/tutorial/TutorialMessageKeys.h"
#include "story/tutorial/TutorialModule.h"

namespace Vorsa {
namespace {

constexpr std::string_view TargetTag = "RouletteTarget";
/// The wheel is let go so far before the target, in pixels.
constexpr float DropLead = 100;
constexpr float FallSeconds = 0.35f;

bool IsTutorialOver() { return Context::TutorialModule().IsComplete(); }

} // namespace

void HelicopterRouletteController::OnStart() {
    _rouletteSettins = VorsaContext::SettingsHolder().RouletteSetings;
    GetNode().SetActive(false);

    const bool locked = !LockUtils::IsAvailable(LockType::EnableButtonRoulette);
    if (locked && RouletteButtonController::RouletteOpened()) return;
    if (locked && IsTutorialOver())
        InitializeFly();
    else
        Messenger::AddListener(TutorialMessageKeys::TutorialComplete, this,
                               &HelicopterRouletteController::TryReinitializeFly);
}

void HelicopterRouletteController::TryReinitializeFly() {
    // Keeps listening when the message comes before the tutorial counts as complete.
    if (!IsTutorialOver()) return;
    // Removed before the wait begins, so that another message cannot start a second flight.
    Messenger::RemoveListeners(this);
    InitializeFly();
}

void HelicopterRouletteController::InitializeFly() {
    const float wait = Random::Range(_rouletteSettins->RouletteHelicopterMinEmergeTimeSec,
                                     _rouletteSettins->RouletteHelicopterMaxEmergeTimeSec);
    Invoke(wait, [this] { StartFly(); });
}

void HelicopterRouletteController::StartFly() {
    // Only now, because the buttons beside the target come and go with their locks.
    if (const Node* target = FindWithTag(TargetTag)) _dropPointX = target->Position().x;
    GetNode().SetActive(true);
    Tweens::MoveX(GetNode(), _endPosPoint->Position().x, _rouletteSettins->RouletteHelicopterFlightDurationSec)
        .OnComplete([this] { GetNode().SetActive(false); });
}

void HelicopterRouletteController::OnFrame() {
    // The flight runs towards smaller x: with the target at 400, the load goes on the first frame
    // below 500. Comparing positions still works when a long frame jumps past that point, and
    // `_dropped` keeps it to one drop.
    if (_dropped || GetNode().Position().x >= _dropPointX + DropLead) return;
    _dropped = true;
    Move(*_roulleteObject, TargetTag);
}

void HelicopterRouletteController::Move(Node& load, std::string_view tag) const {
    const Node* target = FindWithTag(tag);
    // Taken off the helicopter, or the load would be hidden with it at the end of the flight.
    load.SetParent(GetNode().Parent(), true);
    // Without a target the load falls to where it already is, so the lock still opens after the
    // same time.
    Tweens::Move(load, target ? target->Position() : load.Position(), FallSeconds)
        .SetEase(Ease::InSine)
        .OnComplete([&load, effect = _landingEffect] {
            effect.Instantiate(load.Parent()).SetPosition(load.Position());
            RewardEffects::PlaySound("unlock");
            load.Destroy();
            // The lock opens before the broadcast, so listeners already find the roulette
            // available.
            LockUtils::OpenGameExtension(LockType::EnableButtonRoulette);
            Messenger::Broadcast(MessageKeys::RouletteAppeared);
        });
}

} // namespace Vorsa
