/*
 * Takes the player back to the map on a click. The click raises the event, restores the normal
 * time scale and music speed, and starts a Journey that loads the map while the camera zooms in
 * and the picture grows. The end of the picture's move lets the map in.
 */
#include "location/map/LoadSceneButton.h"

#include "core/Context.h"
#include "core/audio/MusicPlayer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "location/map/Journey.h"

namespace Vorsa {

namespace {

constexpr float BlockSeconds = 0.1F;
constexpr float NormalizeMusicDelay = 0.1F;
constexpr float FadeSeconds = 0.5F;
constexpr float LeaveSeconds = 1.2F;
constexpr float CameraZoom = 0.75F;
constexpr float PictureScale = 8;

} // namespace

void LoadSceneButton::OnStart() { GetNode().Require<Button>().Clicked.Add(this, &LoadSceneButton::LoadMapScene); }

void LoadSceneButton::LoadMapScene() {
    if (!Interactable()) return;
    Clicked();
    // Nothing here clears this flag, so further clicks cannot start a second journey.
    _leaving = true;
    Time::SetScale(1);
    Invoke(NormalizeMusicDelay, [] { Context::MusicPlayer().MusicChangeSpeed(1, FadeSeconds); });

    // In real time, so that nothing which stops the game's time on the way can hold the player back.
    if (Camera* camera = Camera::Main()) {
        Tweens::Number(*camera, camera->orthographicSize, camera->orthographicSize * CameraZoom, LeaveSeconds,
                       [camera](float size) { camera->orthographicSize = size; })
            .InRealTime();
    }
    const Journey journey("MapScene", FadeSeconds);
    // With the canvas as parent, the move to {0, 0} below is measured from the canvas and not from
    // the button.
    _image->SetParent(&GetNode().GetInParents<Canvas>()->GetNode(), true);
    Tweens::Scale(*_image, PictureScale, LeaveSeconds).InRealTime();
    // Captured by copy, because the local is gone long before the 1.2 seconds are over; the copies
    // share one load.
    Tweens::LocalMove(*_image, {0, 0}, LeaveSeconds).InRealTime().OnComplete([journey] { journey.Arrive(); });
}

Routine LoadSceneButton::DelayForLoadButton() {
    _blocked = true;
    co_await Seconds(BlockSeconds);
    _blocked = false;
}

} // namespace Vorsa
