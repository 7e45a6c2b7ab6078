/*
 * Keeps a node and its Box2D body in agreement in both directions. FollowNode carries to the body
 * what code did to the node, while Show writes the body's pose to the node, blended between the
 * last two steps. Both rely on `_shown`, the pose the node was last known to have, to tell moves
 * by code from moves by physics. BeginStep and EndStep bracket each solver step. The native body
 * lives from OnCreated to OnDestroyed, and enabling and disabling switch it on and off.
 */
#include "engine/physics/Body.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/PerRun.h"

#include <box2d/box2d.h>

namespace Vorsa {
namespace {

constexpr float LongestSmoothedMove = 1;

b2BodyType NativeType(Body::Type type) {
    return type == Body::Type::Dynamic     ? b2_dynamicBody
           : type == Body::Type::Kinematic ? b2_kinematicBody
                                           : b2_staticBody;
}

} // namespace

void Body::OnLoaded() {
    if (mass <= 0) throw std::invalid_argument("a body needs a mass above 0");
}

void Body::OnCreated() {
    _previous = _current = _shown = BodyPose::Of(GetNode());
    _native = &PerRun<PhysicsWorld>().CreateNative(_current);
    _native->SetEnabled(false);
    _native->SetGravityScale(gravityScale);
    _native->SetFixedRotation(freezeRotation);
    SetType(type);
}

void Body::OnEnabled() {
    // The node may have moved while the body was off, so its pose is taken over without smoothing
    // before the body can touch anything.
    FollowNode(false);
    _native->SetEnabled(true);
    _native->SetAwake(true);
    PerRun<PhysicsWorld>().Add(*this);
}

void Body::OnDisabled() {
    _move.reset();
    _native->SetEnabled(false);
    PerRun<PhysicsWorld>().Remove(*this);
}

// `_native` is already null when DestroyNative detaches the remaining colliders, which tells
// Detach to leave the mass alone.
void Body::OnDestroyed() { PerRun<PhysicsWorld>().DestroyNative(*std::exchange(_native, nullptr)); }

b2Body& Body::Native() const {
    if (!_native) throw std::logic_error(DebugName() + " is used before its node was active");
    return *_native;
}

void Body::SetType(Type value) {
    type = value;
    Native().SetType(NativeType(type));
    ApplyMass();
}

void Body::SetFreezeRotation(bool frozen) {
    if (std::exchange(freezeRotation, frozen) == frozen) return;
    Native().SetFixedRotation(frozen);
    // Box2D recomputes the mass from the shapes when this flag changes, so the configured mass has
    // to be put back.
    ApplyMass();
}

void Body::ApplyMass() {
    // The shapes decide only how the mass is spread.
    _native->ResetMassData();
    b2MassData data;
    _native->GetMassData(&data);
    // Inertia scales with mass: shapes of mass 4 and inertia 2 on a body of mass 1 give 0.5. If
    // the shapes have no mass, the inertia is 0 and nothing is divided by it.
    data.I = data.mass > 0 ? data.I * mass / data.mass : 0;
    data.mass = mass;
    _native->SetMassData(&data);
}

glm::vec2 Body::Velocity() const { return {Native().GetLinearVelocity().x, Native().GetLinearVelocity().y}; }
void Body::SetVelocity(glm::vec2 velocity) { Native().SetLinearVelocity({velocity.x, velocity.y}); }
void Body::AddForce(glm::vec2 force) { Native().ApplyForceToCenter({force.x, force.y}, true); }
// Only notes the target, so a second call before the next step replaces the first.
void Body::MoveTo(glm::vec2 position) { _move = Move{position, {}}; }
void Body::Sleep() { Native().SetAwake(false); }
bool Body::IsSleeping() const { return !Native().IsAwake(); }

void Body::FollowNode(bool smooth) {
    const BodyPose pose = BodyPose::Of(GetNode());
    // Compares with the shown pose, not the body's: a node shown at 4.8 for a body at 5 has not
    // been moved by code.
    if (pose == _shown) return;
    // Position and turn are taken over separately, so that turning a node shown between two steps
    // does not also pull its body back to the blended position.
    if (pose.position != _shown.position) {
        _current.position = pose.position;
        if (!smooth || glm::distance(_previous.position, pose.position) > LongestSmoothedMove)
            _previous.position = pose.position;
    }
    if (pose.degrees != _shown.degrees) _previous.degrees = _current.degrees = pose.degrees;
    _shown = pose;
    PhysicsWorld::Teleport(*_native, _current);
}

void Body::BeginStep() {
    _previous = _current;
    if (!_move) return;
    _move->velocityBefore = Velocity();
    // The speed that covers the whole distance in one step; 0.5 units in a step of 0.02 seconds
    // would need 25. Gravity is off meanwhile, as it would bend the path.
    SetVelocity((_move->target - _current.position) / Time::FixedStep);
    _native->SetGravityScale(0);
}

void Body::EndStep() {
    if (const auto move = std::exchange(_move, std::nullopt)) {
        SetVelocity(move->velocityBefore);
        _native->SetGravityScale(gravityScale);
    }
    _current.position = {_native->GetPosition().x, _native->GetPosition().y};
    // A turn that physics cannot change keeps its exact degrees instead of passing through radians
    // and back.
    if (!freezeRotation && type != Type::Static) _current.degrees = glm::degrees(_native->GetAngle());
    // Puts the node exactly on the body before the contact events are raised.
    Show(1);
}

void Body::Show(float blend) {
    // Written this way round, a blend of 1 gives the body's pose to the last digit.
    const BodyPose pose{_current.position + (_previous.position - _current.position) * (1 - blend),
                        _current.degrees + (_previous.degrees - _current.degrees) * (1 - blend)};
    if (pose.position != _shown.position) GetNode().SetPosition(pose.position);
    if (pose.degrees != _shown.degrees) GetNode().SetWorldRotation(pose.degrees);
    // Read back from the node, because any rounding there would otherwise look like a move by code
    // to FollowNode.
    _shown = BodyPose::Of(GetNode());
}

} // namespace Vorsa
