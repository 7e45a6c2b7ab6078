#pragma once

#include "engine/physics/Collider.h"

class b2World;

namespace Vorsa {

/// Turns the touches that a step leaves behind into the colliders' events, by comparing them with those of the step
/// before. Nothing is raised inside the solver, and a shape that is rebuilt at a new scale keeps its touches.
class ContactTracker {
public:
    /// Notes what touches now, and fills the colliders' contact points.
    void Gather(b2World& world);
    /// Raises the ends first, then the beginnings and stays, each in the order in which the colliders were enabled.
    void Deliver() const;

private:
    struct Touch {
        std::pair<uint64_t, uint64_t> ranks;
        Ref<Collider> first;
        Ref<Collider> second;
        bool isTrigger = false;
        std::array<glm::vec2, 2> points{};
        size_t pointCount = 0;
        /// From the first collider to the second.
        glm::vec2 normal{0};
    };
    enum class Phase { Began, Stayed, Ended };

    static void Raise(const Touch& touch, Phase phase);
    static void RaiseOn(const Ref<Collider>& self, const Contact& contact, bool isTrigger, Phase phase);

    std::vector<Touch> _now;
    std::vector<Touch> _before;
};

} // namespace Vorsa
