/*
 * Prepares the map scene: the screen settings and the achievement call when enabled, the
 * animations and the looping music at the start, and silence for the looped sounds when destroyed.
 */
#include "location/map/MapSceneController.h"

#include "core/Context.h"
#include "core/audio/MusicPlayer.h"
#include "core/audio/SoundPlayer.h"
#include "core/services/AchievementsUtils.h"
#include "engine/figure/Animator.h"
#include "engine/render/Screen.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Random.h"

namespace Vorsa {

namespace {

void PlayFromAnywhere(Animator& animator, std::string_view clip) {
    animator.Play(clip);
    // A random point in the clip keeps figures that share one from moving in step.
    animator.Seek(Random::Range(0.F, animator.ClipLength()));
}

} // namespace

void MapSceneController::OnEnabled() {
    PerRun<Screen>().targetFrameRate = 60;
    PerRun<Screen>().keepAwake = true;
    AchievementsUtils::OnMapOpen();
}

void MapSceneController::OnStart() {
    // Both balloons use the clip BallonAnim; the negative speed runs this one backwards.
    _ballonAnimation2->speed = -1;
    PlayFromAnywhere(*_airshipAnimation, "AirshipAnimation");
    PlayFromAnywhere(*_ballonAnimation, "BallonAnim");
    PlayFromAnywhere(*_ballonAnimation2, "BallonAnim");
    Context::MusicPlayer().PlayMusic("vorsa", MusicPlayer::Channel::Music, 0.25F, true);
}

// A marker ends the ambiance as its journey begins, but a rebirth leaves the map without one.
void MapSceneController::OnDestroyed() { Context::SoundPlayer().StopLoops(); }

} // namespace Vorsa
