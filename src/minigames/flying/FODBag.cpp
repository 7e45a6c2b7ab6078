/*
 * Moves the bag down the shaft one fixed step at a time and keeps its health, size, speed and
 * flight clip. `MoveToX`, `SpeedUp` and `SlowDown` set what `OnFixedStep` turns into a move. The
 * contacts are handled in `UpdateCollisionState`, which shares the flight flags and
 * `_nextPosition` with the code here. `ResetBag` must come before `StartFall`, as it restores the
 * health without which `IsInFlight` stays false.
 */
#include "minigames/flying/FODBag.h"

#include "core/Context.h"
#include "core/audio/SoundPlayer.h"
#include "engine/figure/Figure.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace Vorsa {
namespace {

constexpr float BASE_HP = 1;
constexpr float RADIUS = 0.4f;
constexpr std::string_view FALL_ANIM = "fly";
constexpr std::string_view ACCELERATION_PROCESS_ANIM = "acceleration";
constexpr std::string_view DECELERATION_PROCESS_ANIM = "braking";
constexpr glm::vec2 HidingOffset{-10, 0};

} // namespace

void FODBag::OnCreated() {
    Node& node = GetNode();
    _anim = node.GetInChildren<Figure>();
    _rigidbody = &node.Require<Body>();
    _collider = &node.Require<Collider>();
    _parent = node.Parent();
    _raycastMask = LayerMask::Named("FODGame");
    _startPosition = node.Position();
    _startScale = node.Scale();
    for (auto* event : {&_collider->ContactBegan, &_collider->ContactStayed, &_collider->ContactEnded})
        event->Add(this, [this](const Contact&) { UpdateCollisionState(); });
}

void FODBag::ResetBag() {
    Node& node = GetNode();
    // A landing may have left a tween running, the bag under a catcher and its collider off, so
    // all three are undone; the parent goes back before the position is set.
    Tweens::Kill(node);
    node.SetParent(_parent.Get());
    node.SetPosition(_startPosition);
    node.SetRotation(0);
    _nextPosition.reset();
    _falling = _collected = _damaging = _contactingWall = false;
    SetPaused(false);
    _collider->SetEnabled(true);
    _currentXSpeed = 0;
    _currentYSpeed = _normalYSpeed;
    _speedChangeCountdown = 0;
    SetHp(BASE_HP, true);
    _anim->ClearTracks();
    _anim->SetToSetupPose();
    _touchingAudioSource.Stop();
}

void FODBag::Hide() {
    _anim->Loop(FALL_ANIM);
    GetNode().SetPosition(_startPosition + HidingOffset);
}

void FODBag::Show() { GetNode().SetPosition(_startPosition); }

void FODBag::StartFall() {
    _falling = true;
    _anim->Loop(FALL_ANIM, {.mix = 0});
}

void FODBag::SetPaused(bool paused) {
    _paused = paused;
    _anim->timeScale = paused ? 0 : 1;
    if (paused) _touchingAudioSource.Stop();
}

void FODBag::SetHp(float hp, bool affectSize) {
    _hp = std::max(hp, 0.0f);
    OnHpChanged(hp);
    // Half health gives 0.5 * 0.8 + 0.2 = 0.6 of the starting size. A landing passes false, so the
    // bag keeps its size as its health drops to 0.
    if (affectSize) GetNode().SetScale(_startScale * (hp * 0.8f + 0.2f));
    spdlog::debug("[FODBag] SetHp : {0}, {1}", _hp, affectSize);
}

void FODBag::MoveToX(float x) {
    _currentXSpeed = _xSpeed;
    _destX = x;
}

void FODBag::OnFixedStep() {
    _contactsHandled = false;
    if (!IsInFlight() || _paused) return;
    const glm::vec2 position = GetNode().Position();
    const float step = _currentXSpeed * Time::Delta();
    // The sideways part is cut to what is left: at 8 units a second a 0.02 s step allows 0.16, but
    // a target 0.05 away moves it just 0.05.
    const glm::vec2 move{std::clamp(_destX - position.x, -step, step), -_currentYSpeed * Time::Delta()};
    _nextPosition = position + move;

    std::array<RayHit, 4> buffer;
    const auto hits = Physics::Raycast(position, move, glm::length(move) + RADIUS, _raycastMask, buffer);
    const auto obstacle = std::ranges::find_if(hits, [this](const RayHit& hit) { return _collider != hit.collider; });
    // Going to the hit point keeps a fast step from jumping past an obstacle, while
    // `_nextPosition` keeps the full step for `KeepFalling`.
    _rigidbody->MoveTo(obstacle != hits.end() ? obstacle->point : *_nextPosition);

    if (_speedChangeCountdown > 0 && (_speedChangeCountdown -= Time::Delta()) <= 0) ResumeNormalSpeed();
}

void FODBag::SpeedUp() {
    if (!IsInFlight()) return;
    spdlog::debug("[FODBag] SpeedUp : ");
    // With the default speeds, a bag slowed to 2 goes back to 4, one at 4 goes to 8, and one
    // already at 8 gets its second afresh.
    if (_currentYSpeed >= _normalYSpeed)
        ChangeSpeed(_speedUpYSpeed, _speedUpDuration, "fod_speed_up");
    else
        ResumeNormalSpeed();
}

void FODBag::SlowDown() {
    if (!IsInFlight()) return;
    spdlog::debug("[FODBag] SlowDown : ");
    if (_currentYSpeed <= _normalYSpeed)
        ChangeSpeed(_slowDownYSpeed, _slowDownDuration, "fod_slow_down");
    else
        ResumeNormalSpeed();
}

void FODBag::ChangeSpeed(float speed, float seconds, std::string_view sound) {
    _currentYSpeed = speed;
    _speedChangeCountdown = seconds;
    ShowFlight();
    Context::SoundPlayer().PlaySound(sound, MasterMixerGroup::SFX, 0.4f);
}

void FODBag::ResumeNormalSpeed() {
    _currentYSpeed = _normalYSpeed;
    _speedChangeCountdown = 0;
    ShowFlight();
}

void FODBag::ShowFlight() {
    if (_damaging || _contactingWall) return;
    LoopClip(_currentYSpeed > _normalYSpeed   ? ACCELERATION_PROCESS_ANIM
             : _currentYSpeed < _normalYSpeed ? DECELERATION_PROCESS_ANIM
                                              : FALL_ANIM);
}

void FODBag::LoopClip(std::string_view clip) {
    // Scraping asks for its clip step after step, and starting it anew each time would keep it
    // from playing on.
    if (_anim->CurrentClip() != clip) _anim->Loop(clip);
}

} // namespace Vorsa
