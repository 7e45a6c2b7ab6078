#pragma once

#include "engine/math/Vec2.h"
#include "engine/physics/LayerMask.h"

#include <span>

namespace Vorsa {

class Collider;

struct RayHit {
    Collider* collider = nullptr;
    glm::vec2 point{0};
    float distance = 0;
};

/// Questions about the colliders in the world, sensors included. They write into the caller's buffer, drop what does
/// not fit, and return the part they filled.
namespace Physics {

/// Nearest first. A collider that the ray starts in is not hit.
std::span<RayHit> Raycast(glm::vec2 origin, glm::vec2 direction, float length, LayerMask layers,
                          std::span<RayHit> hits);
/// In the order in which the colliders were enabled.
std::span<Collider*> OverlapCircle(glm::vec2 center, float radius, LayerMask layers, std::span<Collider*> found);

} // namespace Physics
} // namespace Vorsa
