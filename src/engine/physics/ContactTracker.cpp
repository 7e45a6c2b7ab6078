/*
 * Finds out which colliders touch after a step and raises events for what changed since the step
 * before. Gather must run first: it moves the old touches to `_before`, rebuilds `_now` from
 * Box2D's contact list and sorts it. Deliver then compares the two lists by the ranks of each
 * pair. Because touches are identified by ranks and not by Box2D contacts, a rebuilt fixture does
 * not end a touch.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Errors.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace Vorsa {

void ContactTracker::Gather(b2World& world) {
    // The colliders in the old list are the ones that still hold contact points, so the loop below
    // clears theirs. Those destroyed since then are skipped.
    std::swap(_now, _before);
    _now.clear();
    for (const Touch& touch : _before)
        for (Collider* collider : {touch.first.Get(), touch.second.Get()})
            if (collider) collider->_contacts.clear();

    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D also lists pairs of which only the bounding boxes overlap.
        if (!contact->IsTouching()) continue;
        Collider* first = &PhysicsWorld::ColliderOf(*contact->GetFixtureA());
        Collider* second = &PhysicsWorld::ColliderOf(*contact->GetFixtureB());
        const bool swapped = first->_rank > second->_rank;
        // The lower rank goes first, so a pair has the same key whichever way round Box2D reports
        // it.
        if (swapped) std::swap(first, second);
        Touch& touch = _now.emplace_back(Touch{{first->_rank, second->_rank}, first, second});
        touch.isTrigger = first->sensor || second->sensor;
        if (touch.isTrigger) continue;

        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D's normal points from fixture A to fixture B, so it is turned round when the two
        // were swapped.
        touch.normal = glm::vec2(manifold.normal.x, manifold.normal.y) * (swapped ? -1.0f : 1.0f);
        touch.pointCount = static_cast<size_t>(contact->GetManifold()->pointCount);
        for (size_t i = 0; i < touch.pointCount; ++i) touch.points[i] = {manifold.points[i].x, manifold.points[i].y};
    }

    // Deliver's binary search and the order of the events both depend on this.
    std::ranges::sort(_now, {}, &Touch::ranks);
    for (const Touch& touch : _now) {
        // A trigger has a point count of 0 and so adds no contact points.
        for (const glm::vec2 point : std::span(touch.points).first(touch.pointCount)) {
            touch.first->_contacts.push_back({touch.second, point, -touch.normal});
            touch.second->_contacts.push_back({touch.first, point, touch.normal});
        }
    }
}

void ContactTracker::Deliver() const {
    const auto has = [](const std::vector<Touch>& touches, const Touch& touch) {
        return std::ranges::binary_search(touches, touch.ranks, {}, &Touch::ranks);
    };
    for (const Touch& touch : _before)
        if (!has(_now, touch)) Raise(touch, Phase::Ended);
    for (const Touch& touch : _now) Raise(touch, has(_before, touch) ? Phase::Stayed : Phase::Began);
}

void ContactTracker::Raise(const Touch& touch, Phase phase) {
    // A listener called earlier may have switched one of them off. An end still goes through, so
    // that the collider that remains hears of it.
    if (phase != Phase::Ended && !(touch.first->IsLive() && touch.second->IsLive())) return;
    RaiseOn(touch.first, {touch.second, touch.points[0], -touch.normal}, touch.isTrigger, phase);
    RaiseOn(touch.second, {touch.first, touch.points[0], touch.normal}, touch.isTrigger, phase);
}

void ContactTracker::RaiseOn(const Ref<Collider>& self, const Contact& contact, bool isTrigger, Phase phase) {
    static constexpr std::array Solid{&Collider::ContactBegan, &Collider::ContactStayed, &Collider::ContactEnded};
    // Both arrays follow the order of Phase, whose value is the index.
    static constexpr std::array Sensed{&Collider::TriggerEntered, &Collider::TriggerStayed, &Collider::TriggerExited};
    // Checked again for each side, since the first collider's listeners may have disabled or
    // destroyed the second.
    if (!self || !self->IsLive()) return;
    Guard(self.Get(), [&] { ((*self).*(isTrigger ? Sensed : Solid)[static_cast<size_t>(phase)])(contact); });
}

} // namespace Vorsa
