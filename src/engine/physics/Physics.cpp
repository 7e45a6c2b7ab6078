/*
 * Answers ray and circle queries through Box2D callbacks. Both queries first ask the physics world
 * for an up-to-date simulation and give an empty result if there is none. Box2D reports fixtures
 * in no useful order, so each callback filters by layer and offers what is left to a Ranking,
 * which sorts it into the caller's buffer without allocating.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/PerRun.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace Vorsa::Physics {
namespace {

/// Keeps, in a fixed buffer and in order, the items with the lowest keys.
template <class T, auto KeyOf> struct Ranking {
    // Inserts by key and lets the highest fall out when the buffer is full. With room for three
    // and the keys 2, 5 and 9 kept, offering 4 gives 2, 4 and 5.
    void Offer(const T& item) {
        const auto kept = Kept();
        const auto index = std::ranges::upper_bound(kept, KeyOf(item), {}, KeyOf) - kept.begin();
        // The item ranks behind a full buffer; this also covers a buffer of size 0.
        if (index == std::ssize(buffer)) return;
        count = std::min(count + 1, buffer.size());
        // `count` has already grown, so the range includes the free slot at the end, if there was
        // one.
        std::shift_right(buffer.begin() + index, Kept().end(), 1);
        buffer[static_cast<size_t>(index)] = item;
    }
    std::span<T> Kept() const { return buffer.first(count); }

    std::span<T> buffer;
    size_t count = 0;
};

// The rank settles equal distances, so the result does not depend on the order in which Box2D
// visits the fixtures.
std::pair<float, uint64_t> KeyOfHit(const RayHit& hit) { return {hit.distance, PhysicsWorld::RankOf(*hit.collider)}; }
uint64_t KeyOfCollider(Collider* const& collider) { return PhysicsWorld::RankOf(*collider); }

struct RayQuery : b2RayCastCallback {
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&, float fraction) override {
        Collider& collider = PhysicsWorld::ColliderOf(*fixture);
        if (layers.Contains(collider.GetNode().layer)) hits.Offer({&collider, {point.x, point.y}, fraction * length});
        // Keeps the ray at full length. Returning the fraction would cut it off at this hit and
        // lose farther ones that still fit the buffer.
        return 1;
    }

    LayerMask layers;
    float length = 0;
    Ranking<RayHit, KeyOfHit> hits;
};

struct CircleQuery : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
        Collider& collider = PhysicsWorld::ColliderOf(*fixture);
        // Box2D selects by bounding boxes that are larger than the shapes, so the exact overlap is
        // tested here.
        if (layers.Contains(collider.GetNode().layer) &&
            b2TestOverlap(&circle, 0, fixture->GetShape(), 0, place, fixture->GetBody()->GetTransform()))
            found.Offer(&collider);
        return true;
    }

    LayerMask layers;
    b2CircleShape circle;
    b2Transform place;
    Ranking<Collider*, KeyOfCollider> found;
};

} // namespace

std::span<RayHit> Raycast(glm::vec2 origin, glm::vec2 direction, float length, LayerMask layers,
                          std::span<RayHit> hits) {
    const b2World* world = PerRun<PhysicsWorld>().ForQuery();
    if (!world || glm::length(direction) == 0) return {};
    const glm::vec2 end = origin + glm::normalize(direction) * length;
    // Box2D does not accept a ray without length. Besides a length of 0, this catches one too
    // short to change the origin's floats.
    if (end == origin) return {};
    RayQuery query;
    query.layers = layers;
    query.length = length;
    query.hits.buffer = hits;
    world->RayCast(&query, {origin.x, origin.y}, {end.x, end.y});
    return query.hits.Kept();
}

std::span<Collider*> OverlapCircle(glm::vec2 center, float radius, LayerMask layers, std::span<Collider*> found) {
    const b2World* world = PerRun<PhysicsWorld>().ForQuery();
    if (!world) return {};
    CircleQuery query;
    query.layers = layers;
    query.circle.m_radius = radius;
    // The circle sits at its own origin, and this transform moves it to the centre.
    query.place.Set({center.x, center.y}, 0);
    query.found.buffer = found;
    b2AABB bounds;
    query.circle.ComputeAABB(&bounds, query.place, 0);
    world->QueryAABB(&query, bounds);
    return query.found.Kept();
}

} // namespace Vorsa::Physics
