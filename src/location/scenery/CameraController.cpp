/*
 * Moves the camera's node up and down once a frame. While the pointer is held the camera follows
 * it; otherwise it coasts on _dragSpeed, which dragging and the wheel both feed. Both ways end in
 * ApplyCameraMove, which clamps the height, whereas ReturnCamera and MoveToLastFloor hand the node
 * to a tween with a target worked out beforehand. OnStart finds the dialogs container and the top
 * height, on which the later frames rely.
 */
#include "location/scenery/CameraController.h"

#include "core/Context.h"
#include "core/audio/MusicPlayer.h"
#include "core/audio/SoundPlayer.h"
#include "core/util/Now.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Find.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "platform/Clock.h"
#include "ui/dialogs/DialogsContainer.h"

#include <fmt/format.h>

namespace Vorsa {
namespace {

/// In world units a second.
constexpr float SlowestCoasting = 0.1f;
constexpr float SpeedPerWheelNotch = 5;
constexpr float TravelSeconds = 1;
constexpr float MuteSeconds = 0.5f;

void PlayPressSound(glm::vec2 position) {
    const char* sound = Input::HitTest(position) ? "button_on" : "button_off";
    Context::SoundPlayer().PlaySound(sound, MasterMixerGroup::SFXCONST, 0.1f);
}

} // namespace

CameraController* CameraController::Instance() { return PerRun<Ref<CameraController>>().Get(); }

void CameraController::OnCreated() {
    PerRun<Ref<CameraController>>() = this;
    _mainCamera = &GetNode().Require<Camera>();
}

void CameraController::OnStart() {
    Context::MusicPlayer().PlayMusic("vorsa", MusicPlayer::Channel::Music, 0.25f, true);
    _dialogsContainer = Find<DialogsContainer>();
    _dialogsContainer->AddCountChangeListener(this, [this](int count) { OnDialogsCountChanged(count); });
    SetCamMaxYPositionRatio();
}

void CameraController::OnDialogsCountChanged(int count) {
    // Each change of the count overwrites what SetDragEnabled last set.
    dragEnabled = count <= 0;
    if (dragEnabled)
        Context::AudioMixerController().SetSlowUnMuteMixerGroup(MasterMixerGroup::SFX, MuteSeconds);
    else
        Context::AudioMixerController().SetSlowMuteMixerGroup(MasterMixerGroup::SFX, MuteSeconds);
}

void CameraController::SetCamMaxYPositionRatio() {
    // The node's position is the middle of the view, so the top lies half a view below the tag: a
    // tag at 20 and a size of 5 give 15. With no such node, _maxY stays as it was.
    if (const Node* top = FindWithTag("MaxCamPoint")) _maxY = top->Position().y - _mainCamera->orthographicSize;
    _resetCamera = {GetNode().Position().x, _maxY};
    GetNode().SetPosition(_resetCamera);
}

float CameraController::BottomCameraPosition() const {
    // In a building shorter than the view the bottom would come out above the top, and std::clamp
    // needs its bounds in order.
    return std::min(BottomVisiblePosition() + _mainCamera->orthographicSize, _maxY);
}

float CameraController::RelativePosition() const {
    const float bottom = BottomCameraPosition();
    return bottom < _maxY ? (Height() - bottom) / (_maxY - bottom) : 1;
}

bool CameraController::IsFrozen() const { return !dragEnabled || _dialogsContainer->HasActiveDialog(); }

void CameraController::OnLateFrame() {
    const Input& input = PerRun<Input>();
    if (IsFrozen()) {
        // Or the camera would leap by all that the finger has moved meanwhile.
        _drag = false;
        return;
    }
    if (input.WasPressed()) PlayPressSound(input.Position());
    Scroll(input.Wheel());
    if (input.IsHeld())
        FollowPointer();
    else
        Coast();
}

void CameraController::FollowPointer() {
    StopTwenningCamera();
    const float offset = Camera::ScreenToWorld(PerRun<Input>().Position()).y - Height();
    // The first frame of a drag has no earlier offset to compare with, so it only records one and
    // moves nothing. After that, a finger sliding from 2 to 1.5 above the camera raises the camera
    // by 0.5, which keeps the scene under the finger.
    const float distance = std::exchange(_drag, true) ? _prevPointerPositionPoint - offset : 0;
    _prevPointerPositionPoint = offset;
    // Set before the move, because ApplyCameraMove clears the speed at a limit. A finger held
    // still leaves 0, so letting go then starts no coasting.
    _dragSpeed = Time::Delta() > 0 ? distance / Time::Delta() : 0;
    if (distance != 0) ApplyCameraMove(distance);
}

void CameraController::Coast() {
    _drag = false;
    if (_dragSpeed == 0) return;
    ApplyCameraMove(_dragSpeed * Time::Delta());
    // Raising the rate to the frame's time makes the slowdown independent of the frame rate: 10
    // units a second become 1.35 after one second, and coasting ends after about 2.3.
    _dragSpeed *= std::pow(_decelerationRate, Time::Delta());
    if (std::abs(_dragSpeed) < SlowestCoasting) _dragSpeed = 0;
}

void CameraController::Scroll(float notches) {
    // Checked here too, since ScrollSurface calls this outside OnLateFrame. The notches add to the
    // coasting speed rather than move the camera at once.
    if (!IsFrozen()) _dragSpeed += notches * SpeedPerWheelNotch;
}

void CameraController::ApplyCameraMove(float distanceY) {
    const float wanted = Height() + distanceY;
    const float allowed = std::clamp(wanted, BottomCameraPosition(), _maxY);
    if (allowed != wanted) _dragSpeed = 0;
    GetNode().SetPosition({GetNode().Position().x, allowed});
}

void CameraController::ReturnCamera() {
    // Otherwise Coast would go on moving the node against the tween.
    _dragSpeed = 0;
    StopTwenningCamera();
    _tweenerUp = Tweens::Move(GetNode(), _resetCamera, TravelSeconds);
}

void CameraController::MoveToLastFloor() {
    _dragSpeed = 0;
    StopTwenningCamera();
    _tweenerDown =
        Tweens::MoveY(GetNode(), std::clamp(_lastFloorYPosition, BottomCameraPosition(), _maxY), TravelSeconds);
}

void CameraController::StopTwenningCamera() {
    _tweenerUp.Kill();
    _tweenerDown.Kill();
}

void CameraController::MakeScreenShot() const {
    const int64_t now = UtcNow();
    PerRun<Screen>().captureRequest =
        fmt::format("{}_{} {}.jpg", PerRun<Scenes>().Current(), now / TicksPerMinute % 60, now / TicksPerSecond % 60);
}

} // namespace Vorsa
