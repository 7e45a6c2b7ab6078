#pragma once

#include "engine/physics/BodyPose.h"
#include "engine/scene/Component.h"

class b2Body;

namespace Vorsa {

/// Lets physics move its node, with the colliders on and below it as its shape. Within fixed steps and contacts the
/// node stands exactly where the body is; for the rest of a frame it is shown between its last two steps. Moving or
/// turning the node by code takes the body along. Its methods work from its creation on.
class Body : public Component {
public:
    /// A kinematic body keeps its velocity whatever it meets; a static one never moves by itself.
    enum class Type { Dynamic, Kinematic, Static };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Dynamic, Kinematic, Static)

    Type GetType() const { return type; }
    void SetType(Type value);
    void SetFreezeRotation(bool frozen);

    /// In units per second.
    glm::vec2 Velocity() const;
    void SetVelocity(glm::vec2 velocity);
    /// Acts on the centre of mass during the next step.
    void AddForce(glm::vec2 force);
    /// Travels there during the next step, stopping at what is in the way; the velocity stays as it was.
    void MoveTo(glm::vec2 position);

    /// Stops the body until something touches, pushes or moves it.
    void Sleep();
    bool IsSleeping() const;

private:
    friend class Collider;
    friend class PhysicsWorld;

    struct Move {
        glm::vec2 target;
        glm::vec2 velocityBefore;
    };

    void OnLoaded() override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    b2Body& Native() const;
    void ApplyMass();
    /// Takes over what code did to the node. A short move may still be smoothed over.
    void FollowNode(bool smooth);
    void BeginStep();
    void EndStep();
    void Show(float blend);

    Type type = Type::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    bool freezeRotation = false;

    b2Body* _native = nullptr;
    BodyPose _previous;
    BodyPose _current;
    /// Where the node was last put; if it is elsewhere now, code has moved it.
    BodyPose _shown;
    std::optional<Move> _move;

    BOOST_DESCRIBE_CLASS(Body, (Component), (), (), (type, mass, gravityScale, freezeRotation))
};

} // namespace Vorsa
