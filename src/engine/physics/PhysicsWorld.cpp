/*
 * Owns the Box2D simulation and runs it from the world's fixed-step events. Before the steps,
 * nodes go from their blended places to the exact poses of their bodies; each step then takes over
 * moves by code, runs the solver, writes the poses back and raises contact events; afterwards the
 * nodes are blended for display. The simulation exists only while there are native bodies.
 * `_followed` tells whether the simulation has taken over the nodes' places, so that repeated
 * queries do not repeat that work.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Body.h"
#include "engine/scene/World.h"

#include <box2d/box2d.h>

namespace Vorsa {
namespace {

constexpr float Gravity = -9.81f;
constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

} // namespace

struct PhysicsWorld::Simulation : b2ContactFilter {
    // The filter is the simulation itself, so the object must stay at one address while its world
    // exists.
    Simulation() { world.SetContactFilter(this); }

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override {
        const Collider& a = ColliderOf(*fixtureA);
        const Collider& b = ColliderOf(*fixtureB);
        // It is enough that one of the two ignores the other's layer.
        return !a.ignores.Contains(b.GetNode().layer) && !b.ignores.Contains(a.GetNode().layer);
    }

    b2World world{{0, Gravity}};
};

PhysicsWorld::PhysicsWorld() {
    World& world = PerRun<World>();
    world.FixedStepsBeginning.Add(this, &PhysicsWorld::BeginFixedSteps);
    world.FixedStepped.Add(this, &PhysicsWorld::Step);
    world.FixedStepsEnded.Add(this, &PhysicsWorld::EndFixedSteps);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Body& body) { _bodies.push_back(&body); }
void PhysicsWorld::Remove(Body& body) { std::erase(_bodies, &body); }

void PhysicsWorld::Add(Collider& collider) {
    // A collider that is enabled again gets a new rank, so its touches count as new ones.
    collider._rank = _nextRank++;
    _colliders.push_back(&collider);
    _followed = false;
}

void PhysicsWorld::Remove(Collider& collider) { std::erase(_colliders, &collider); }

b2Body& PhysicsWorld::CreateNative(const BodyPose& pose) {
    if (!_simulation) _simulation = std::make_unique<Simulation>();
    b2BodyDef definition;
    definition.position = {pose.position.x, pose.position.y};
    definition.angle = glm::radians(pose.degrees);
    return *_simulation->world.CreateBody(&definition);
}

void PhysicsWorld::DestroyNative(b2Body& native) {
    while (b2Fixture* fixture = native.GetFixtureList()) ColliderOf(*fixture).Detach();
    // The loop above comes first because DestroyBody frees the fixtures too, and the colliders
    // would keep dangling pointers to them.
    _simulation->world.DestroyBody(&native);
    // Starting afresh keeps one scene's results independent of the scenes before it.
    if (_simulation->world.GetBodyCount() == 0) _simulation.reset();
}

void PhysicsWorld::Teleport(b2Body& native, const BodyPose& pose) {
    native.SetTransform({pose.position.x, pose.position.y}, glm::radians(pose.degrees));
    native.SetAwake(true);
    // SetTransform wakes nobody. Without this, a sleeping crate would hang in the air after the
    // floor beneath it was moved away.
    for (b2ContactEdge* edge = native.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

Collider& PhysicsWorld::ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

const b2World* PhysicsWorld::ForQuery() {
    // Set before the work, so later queries skip it until a step, a step event or a newly enabled
    // collider clears the flag.
    if (!std::exchange(_followed, true)) FollowNodes();
    return _simulation ? &_simulation->world : nullptr;
}

void PhysicsWorld::FollowNodes() {
    // Short moves made by code during the fixed steps may be smoothed over; those made outside
    // them jump.
    for (Body* body : _bodies) body->FollowNode(_inFixedSteps);
    for (Collider* collider : _colliders) collider->FollowNode();
}

void PhysicsWorld::BeginFixedSteps() {
    for (Body* body : _bodies) {
        // Must come before Show, which would otherwise overwrite what code did to the node since
        // the last frame.
        body->FollowNode(false);
        body->Show(1);
    }
    _inFixedSteps = true;
    _followed = false;
}

void PhysicsWorld::Step() {
    FollowNodes();
    // Checked after following the nodes, since that can create the first obstacle and with it the
    // simulation.
    if (!_simulation) return;
    // All bodies prepare before the solver runs and all finish after it, since it moves them
    // together.
    for (Body* body : _bodies) body->BeginStep();
    _simulation->world.Step(Time::FixedStep, VelocityIterations, PositionIterations);
    for (Body* body : _bodies) body->EndStep();
    // The step has moved the nodes, so the first query from a contact listener follows them again.
    _followed = false;
    // Runs after every EndStep, so listeners find all nodes where their bodies are.
    _contacts.Gather(_simulation->world);
    _contacts.Deliver();
}

void PhysicsWorld::EndFixedSteps() {
    for (Body* body : _bodies) {
        // Takes over what code did after the last step began, before the blended pose is written
        // to the node.
        body->FollowNode(true);
        body->Show(Time::FixedBlend());
    }
    _inFixedSteps = false;
    _followed = false;
}

} // namespace Vorsa
