#pragma once

#include "engine/physics/ContactTracker.h"

namespace Vorsa {

/// The simulation behind bodies, colliders and queries; game code deals with those instead. It joins the frame loop
/// when it is first used, and does nothing while the scene has no body or collider.
class PhysicsWorld : public Object {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void Add(Body& body);
    void Remove(Body& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);

    b2Body& CreateNative(const BodyPose& pose);
    void DestroyNative(b2Body& native);
    static void Teleport(b2Body& native, const BodyPose& pose);
    static Collider& ColliderOf(b2Fixture& fixture);
    static uint64_t RankOf(const Collider& collider) { return collider._rank; }

    /// The simulation as of the first query of this frame or step; null when it is empty.
    const b2World* ForQuery();

private:
    struct Simulation;

    void BeginFixedSteps();
    void Step();
    void EndFixedSteps();
    void FollowNodes();

    std::unique_ptr<Simulation> _simulation;
    std::vector<Body*> _bodies;
    std::vector<Collider*> _colliders;
    ContactTracker _contacts;
    uint64_t _nextRank = 0;
    bool _inFixedSteps = false;
    bool _followed = false;
};

} // namespace Vorsa
