#pragma once

#include "engine/physics/BodyPose.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"

#include <span>
#include <variant>

class b2Body;
class b2Fixture;

namespace Vorsa {

class Body;
class Collider;

/// A touch, as one of its two colliders sees it.
struct Contact {
    /// Empty only at the end of a touch with something that has been destroyed.
    Ref<Collider> other;
    /// In the world. Triggers have neither a point nor a normal.
    glm::vec2 point{0};
    /// Away from the other collider.
    glm::vec2 normal{0};
};

/// A shape for physics, in its node's coordinates, so it follows the node's scale. It belongs to the nearest `Body` on
/// or above its node; without one it is an obstacle that stands wherever the node is put. Two colliders meet only if
/// one of them belongs to a dynamic body.
class Collider : public Component {
public:
    /// Null for a plain obstacle.
    Body* GetBody() const;
    /// The points at which solid colliders touched it in the last step; good until the next step.
    std::span<const Contact> Contacts() const { return _contacts; }

    /// Raised on both colliders after a step, so a listener may change anything. One that is switched off hears and
    /// begins nothing more.
    Event<const Contact&> ContactBegan, ContactStayed, ContactEnded;
    /// The same, when either of the two is a sensor.
    Event<const Contact&> TriggerEntered, TriggerStayed, TriggerExited;

protected:
    /// The radius of a circle around the origin, or the corners of a convex polygon.
    using Shape = std::variant<float, std::vector<glm::vec2>>;

private:
    friend class ContactTracker;
    friend class PhysicsWorld;

    virtual Shape GetShape() const = 0;

    void OnEnabled() override;
    void OnDisabled() override;

    /// Makes the simulated shape match the node's present place, scale and body.
    void FollowNode();
    void Attach(b2Body& native, const Affine& toBody);
    void Detach();
    void ReleaseObstacle();

    glm::vec2 offset{0};
    /// A sensor reports what overlaps it and stops nothing.
    bool sensor = false;
    float friction = 0.4f;
    /// Layers that it neither touches nor senses.
    LayerMask ignores;

    /// Counts up with every enabling; it orders events and query results.
    uint64_t _rank = 0;
    b2Fixture* _fixture = nullptr;
    b2Body* _obstacle = nullptr;
    Ref<Body> _body;
    std::optional<Affine> _followed;
    Affine _toBody;
    std::vector<Contact> _contacts;

    BOOST_DESCRIBE_CLASS(Collider, (Component), (), (), (offset, sensor, friction, ignores))
};

class BoxCollider : public Collider {
public:
    glm::vec2 Size() const { return size; }

private:
    Shape GetShape() const override;

    glm::vec2 size{1};
    /// How much is cut off each corner, so that the box slides over the seams between others.
    float bevel = 0;
    BOOST_DESCRIBE_CLASS(BoxCollider, (Collider), (), (), (size, bevel))
};

/// Stays round under an uneven scale, of which it takes the larger side.
class CircleCollider : public Collider {
    Shape GetShape() const override { return radius; }

    float radius = 0.5f;
    BOOST_DESCRIBE_CLASS(CircleCollider, (Collider), (), (), (radius))
};

/// The convex hull of three to eight points.
class PolygonCollider : public Collider {
    void OnLoaded() override;
    Shape GetShape() const override { return points; }

    std::vector<glm::vec2> points;
    BOOST_DESCRIBE_CLASS(PolygonCollider, (Collider), (), (), (points))
};

} // namespace Vorsa
