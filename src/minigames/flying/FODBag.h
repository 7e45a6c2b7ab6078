#pragma once

#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"
#include "minigames/flying/LoopedSound.h"

namespace Vorsa {

class Body;
class Collider;
class Figure;
class Particles;

/// The falling bag. Its health scales its size and the prize: walls and edges wear it, bonus bags mend it, and
/// whatever it lands on ends the game. Each fall raises `OnWin` or `OnLoose` at most once.
class FODBag : public Component {
public:
    /// What a contact means, by where it lies on the bag.
    enum class Side { Above, LeftWall, RightWall, LeftEdge, RightEdge, Below };
    /// The angle is that of the contact point around the bag's centre: 0 to the right, -90 below.
    static Side SideAt(double degrees);

    void ResetBag();
    /// Parks it out of sight while the robber holds its double.
    void Hide();
    void Show();
    void StartFall();
    void SetPaused(bool paused);

    /// Each lasts a while, or only cancels the other when that is under way.
    void SpeedUp();
    void SlowDown();
    void MoveToX(float x);
    void StopXMove() { _currentXSpeed = 0; }

    bool IsInFlight() const { return _falling && _hp > 0 && !_collected; }
    float Hp() const { return _hp; }
    void SetHp(float hp, bool affectSize);
    float NormalYSpeed() const { return _normalYSpeed; }
    glm::vec2 StartPosition() const { return _startPosition; }

    /// The health may be negative here.
    Event<float> OnHpChanged;
    Event<> OnWin;
    /// Carries the text key of the cause.
    Event<const std::string&> OnLoose;

private:
    void OnCreated() override;
    void OnFixedStep() override;
    void OnDestroyed() override { _touchingAudioSource.Stop(); }

    void ChangeSpeed(float speed, float seconds, std::string_view sound);
    void ResumeNormalSpeed();
    void ShowFlight();
    void LoopClip(std::string_view clip);

    void UpdateCollisionState();
    void LeaveContacts();
    void Collect(Node& bonusBag);
    void Scrape(std::string_view clip);
    void Hit(std::string_view clip);
    void Wear(float damage);
    void Land(Node& ground);
    void GetCaught(Node& net);
    float SecondsToFallTo(const Node& target) const;
    /// Contacts never hold the bag up: it is put as low as it meant to go.
    void KeepFalling();

    /// Units per second, and seconds.
    float _normalYSpeed = 4;
    float _speedUpYSpeed = 8;
    float _speedUpDuration = 1;
    float _slowDownYSpeed = 2;
    float _slowDownDuration = 1;
    float _xSpeed = 8;
    Ref<Particles> _mendEffect;
    Ref<Particles> _hitEffect;

    Ref<Figure> _anim;
    Ref<Body> _rigidbody;
    Ref<Collider> _collider;
    Ref<Node> _parent;
    LoopedSound _touchingAudioSource{"fod_touching_wall", 1};
    LayerMask _raycastMask;
    glm::vec2 _startPosition{0};
    glm::vec2 _startScale{1};
    bool _paused = false;
    bool _falling = false;
    bool _collected = false;
    /// A side hit counts once, until the contacts change.
    bool _damaging = false;
    bool _contactingWall = false;
    bool _contactsHandled = false;
    float _hp = 0;
    float _speedChangeCountdown = 0;
    float _currentYSpeed = 0;
    float _currentXSpeed = 0;
    float _destX = 0;
    /// Where the last step meant to take it.
    std::optional<glm::vec2> _nextPosition;

    BOOST_DESCRIBE_CLASS(FODBag, (Component), (), (),
                         (_normalYSpeed, _speedUpYSpeed, _speedUpDuration, _slowDownYSpeed, _slowDownDuration, _xSpeed,
                          _mendEffect, _hitEffect))
};

} // namespace Vorsa
