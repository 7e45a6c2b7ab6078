/*
 * Runs the trip from a map marker to its scene. A press starts a routine that silences the loops,
 * deadens the controls, raises the dust and begins loading; after a short wait it hides the canvas
 * and moves the camera in. The end of the camera's pan lets the scene in.
 */
#include "location/map/LocationButton.h"

#include "core/Context.h"
#include "core/audio/SoundPlayer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "location/map/Journey.h"

namespace Vorsa {

namespace {

constexpr float ZoomDelay = 0.5F;
constexpr float ZoomSeconds = 1.5F;
constexpr float PanSeconds = 1;
constexpr float ZoomedCameraSize = 2;
constexpr float ZoomedMarkerScale = 0.7F;

} // namespace

void LocationButton::Press() {
    StartLoadLevel();
    OnClick();
}

void LocationButton::StartLoadLevel() {
    if (Interactable) StartRoutine(Travel());
}

Routine LocationButton::Travel() {
    Context::SoundPlayer().StopLoops();
    const Ref<Node> canvas = FindWithTag("MainCanvas");
    // This happens before the first wait, so a tap during the delay finds its marker dead already.
    for (LocationButton* marker : FindAll<LocationButton>()) marker->Interactable = false;
    for (Button* button : canvas->GetAllInChildren<Button>()) button->interactable = false;

    const glm::vec2 position = GetNode().Position();
    _dust->SetPosition(position);
    _dust->SetActive(true);
    const Journey journey(_sceneName, PanSeconds);
    co_await Seconds(ZoomDelay);

    canvas->SetActive(false);
    Camera* camera = Camera::Main();
    Tweens::Number(*camera, camera->orthographicSize, ZoomedCameraSize, ZoomSeconds,
                   [camera](float size) { camera->orthographicSize = size; });
    Tweens::Scale(GetNode(), ZoomedMarkerScale, ZoomSeconds);
    // The pan decides the arrival, not the zoom: the scene is let in 0.5 + 1 = 1.5 seconds after
    // the start, while the zoom would run until 0.5 + 1.5 = 2.
    Tweens::Move(camera->GetNode(), position, PanSeconds).OnComplete([journey] { journey.Arrive(); });
}

LocationButton* LocationButton::ForScene(std::string_view sceneName) {
    for (LocationButton* marker : FindAll<LocationButton>())
        if (marker->SceneName() == sceneName) return marker;
    return nullptr;
}

} // namespace Vorsa
