/*
 * Gives each collider a Box2D fixture that matches its node's place, scale and owner. FollowNode
 * does the work: it finds the body above the node, or creates an obstacle of its own, and calls
 * Attach when the shape's placement relative to that has changed. Attach always starts with
 * Detach, so a collider has at most one fixture. The fixture carries a pointer back to its
 * collider, and the owning body's mass is reapplied whenever its fixtures change.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/PerRun.h"

#include <box2d/box2d.h>

namespace Vorsa {
namespace {

/// The solver cannot work with anything thinner, so such a shape touches nothing until it has grown.
constexpr float ThinnestShape = 0.01f;

bool Near(const Affine& a, const Affine& b, float tolerance) {
    return glm::distance(a.x, b.x) + glm::distance(a.y, b.y) + glm::distance(a.origin, b.origin) <= tolerance;
}

/// Built from local placements, so that it stays exact however far from the origin the two nodes are.
Affine ToBodyFrame(const Node& node, const Node& bodyNode) {
    // Walks up the parents, so `bodyNode` must be the node itself or one of its ancestors.
    if (&node != &bodyNode)
        return ToBodyFrame(*node.Parent(), bodyNode) *
               Affine::From(node.LocalPosition(), node.Rotation(), node.Scale());
    // A Box2D body has a position and a turn but no scale, so just the scale is left in here: with
    // a turn of 90 degrees and a scale of 2, the x axis (0, 2) becomes (2, 0).
    return Affine::From({0, 0}, -node.WorldRotation()) * Affine{node.Transform().x, node.Transform().y, {0, 0}};
}

bool MakeCircle(float radius, const Affine& place, b2CircleShape& circle) {
    circle.m_p = {place.origin.x, place.origin.y};
    circle.m_radius = radius * std::max(glm::length(place.x), glm::length(place.y));
    return circle.m_radius >= ThinnestShape;
}

bool MakePolygon(const std::vector<glm::vec2>& points, const Affine& place, b2PolygonShape& polygon) {
    std::vector<b2Vec2> corners;
    corners.reserve(points.size());
    for (const glm::vec2 point : points) corners.emplace_back((place * point).x, (place * point).y);
    float span = 0;
    float doubleArea = 0;
    for (const b2Vec2 a : corners) {
        span = std::max(span, b2Distance(a, corners[0]));
        // Finds twice the area of the largest triangle at the first corner. Each pair is tried
        // both ways round, so a mirrored polygon counts too.
        for (const b2Vec2 b : corners) doubleArea = std::max(doubleArea, b2Cross(a - corners[0], b - corners[0]));
    }
    // Twice the area divided by the span approximates the thickness. A box of 4 by 0.005 has 0.02
    // against a limit of about 0.04 and is refused, as are points that all coincide.
    if (doubleArea <= ThinnestShape * span) return false;
    polygon.Set(corners.data(), static_cast<int32>(corners.size()));
    return true;
}

} // namespace

Body* Collider::GetBody() const { return GetNode().GetInParents<Body>(); }

void Collider::OnEnabled() { PerRun<PhysicsWorld>().Add(*this); }

void Collider::OnDisabled() {
    Detach();
    ReleaseObstacle();
    PerRun<PhysicsWorld>().Remove(*this);
}

void Collider::FollowNode() {
    const Node& node = GetNode();
    // Only an exactly unchanged transform ends the work early; Detach clears `_followed` to force
    // a full pass.
    if (_followed && Near(*_followed, node.Transform(), 0)) return;

    Body* body = GetBody();
    if (_body != body) {
        // Must come before `_body` changes, so that the old body gets its mass reapplied.
        Detach();
        ReleaseObstacle();
        _body = body;
    }
    if (!body && _obstacle) PhysicsWorld::Teleport(*_obstacle, BodyPose::Of(node));
    if (!body && !_obstacle) _obstacle = &PerRun<PhysicsWorld>().CreateNative(BodyPose::Of(node));

    const Affine toBody = ToBodyFrame(node, body ? body->GetNode() : node);
    // The tolerance absorbs the rounding of a node that travels with its body, which would
    // otherwise lose its fixture and contacts. The comparison is with the placement at the last
    // attach, so small drifts add up until they count.
    if (!_fixture || !Near(toBody, _toBody, 1e-4f)) Attach(body ? body->Native() : *_obstacle, toBody);
    // Comes last, because Attach resets it through Detach.
    _followed = node.Transform();
}

void Collider::Attach(b2Body& native, const Affine& toBody) {
    Detach();
    _toBody = toBody;
    // The offset is applied innermost, so it is scaled and turned along with the node.
    const Affine place = toBody * Affine::From(offset);
    const Shape shape = GetShape();
    b2CircleShape circle;
    b2PolygonShape polygon;
    const float* radius = std::get_if<float>(&shape);
    // A shape that is too thin leaves the collider without a fixture, and FollowNode tries again
    // when the node next changes.
    if (!(radius ? MakeCircle(*radius, place, circle) : MakePolygon(std::get<1>(shape), place, polygon))) return;

    b2FixtureDef definition;
    definition.shape = radius ? static_cast<b2Shape*>(&circle) : &polygon;
    definition.isSensor = sensor;
    definition.friction = friction;
    // Sensors weigh nothing, so they do not affect how the body's mass is spread.
    definition.density = sensor ? 0 : 1;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _fixture = native.CreateFixture(&definition);
    native.SetAwake(true);
    // Box2D recomputes the mass when a fixture with density is added, which would replace the
    // configured one.
    if (_body) _body->ApplyMass();
}

void Collider::Detach() {
    _followed.reset();
    if (!_fixture) return;
    _fixture->GetBody()->DestroyFixture(_fixture);
    _fixture = nullptr;
    // The body may be gone, or in the middle of its own destruction with no native body left.
    if (_body && _body->_native) _body->ApplyMass();
}

void Collider::ReleaseObstacle() {
    if (_obstacle) PerRun<PhysicsWorld>().DestroyNative(*std::exchange(_obstacle, nullptr));
}

Collider::Shape BoxCollider::GetShape() const {
    const glm::vec2 half = size / 2.0f;
    std::vector<glm::vec2> corners;
    for (const glm::vec2 side : {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(-1, -1), glm::vec2(1, -1)}) {
        // With a size of 2 by 2 and a bevel of 0.25, the upper right corner becomes (0.75, 1) and
        // (1, 0.75). Without a bevel the two would coincide, so one is added.
        corners.push_back(side * (half - glm::vec2(bevel, 0)));
        if (bevel > 0) corners.push_back(side * (half - glm::vec2(0, bevel)));
    }
    return corners;
}

void PolygonCollider::OnLoaded() {
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices)
        throw std::invalid_argument("a polygon collider needs 3 to 8 points");
}

} // namespace Vorsa
