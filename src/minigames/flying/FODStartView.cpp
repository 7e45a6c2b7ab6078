/*
 * Plays the opening on the rooftop: the robber walks to the edge for one second, then throws, and
 * two events mark the throw's start and end. The throw is timed from the bag's speed, so that the
 * clip fits the fall that follows it. The edges of the rooftop's pictures are given in world
 * units.
 */
#include "minigames/flying/FODStartView.h"

#include "engine/figure/Figure.h"
#include "engine/tween/Tweens.h"
#include "minigames/flying/FODScenery.h"

namespace Vorsa {
namespace {

constexpr std::string_view WALK_ANIM_NAME = "walk";
constexpr std::string_view DROP_ANIM_NAME = "throw";
constexpr float DROP_ANIM_BAG_PATH = 5.857f;
constexpr glm::vec2 INIT_WALK_POSITION{6.36f, 1.93f};
constexpr glm::vec2 DROP_POSITION{1.01f, 1.93f};

} // namespace

// The path is covered at half the bag's speed: at 5.857 units per second the throw lasts 2
// seconds. The speed must not be zero.
float FODStartView::ThrowSeconds(float bagSpeed) { return DROP_ANIM_BAG_PATH / (bagSpeed * 0.5f); }

void FODStartView::StartGame(float bagSpeed) {
    _robberAnim->ClearTracks();
    _robberAnim->SetToSetupPose();
    _robberAnim->Loop(WALK_ANIM_NAME);
    Node& robber = _robberAnim->GetNode();
    robber.SetPosition(INIT_WALK_POSITION);
    Tweens::Move(robber, DROP_POSITION, 1).OnComplete([this, bagSpeed] { Throw(ThrowSeconds(bagSpeed)); });
}

void FODStartView::Throw(float seconds) {
    const auto release = [this] {
        // The listeners hear of the release before the bag in the robber's hand is made invisible.
        OnDropAnimCompleted();
        _robberAnim->SetSlotAlpha("bag", 0);
    };
    // Stretches the clip to the wanted time: one of 1 second that has to last 2 runs at a scale of
    // 0.5.
    _robberAnim->Play(DROP_ANIM_NAME,
                      {.timeScale = _robberAnim->ClipLength(DROP_ANIM_NAME) / seconds, .onComplete = release});
    OnDropAnimStarted();
}

float FODStartView::GetSkyTop() const { return WorldArea(*_skyTop).max.y; }
float FODStartView::GetSkyBottom() const { return WorldArea(*_skyTop).min.y; }
float FODStartView::GetBackgroundBottom() const { return WorldArea(*_backgroundTop).min.y; }
float FODStartView::GetForegroundBottom() const { return WorldArea(*_foregroundTop).min.y; }

} // namespace Vorsa
