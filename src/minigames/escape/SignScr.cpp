/*
 * Places a pointer where the line from the camera to its target crosses the edge, and turns it
 * outwards. `PointAt` has to come before `Follow`, which reads the target.
 */
#include "minigames/escape/SignScr.h"

#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "minigames/escape/GD.h"

#include <fmt/format.h>

namespace Vorsa {
namespace {

constexpr float Margin = 10;
/// Pixels a second.
constexpr float GlideSpeed = 300;

} // namespace

void SignScr::PointAt(Node& node, Picture picture, bool destination, glm::vec2 camera) {
    target = &node;
    isDestination = destination;
    GetNode().Require<Image>().picture = picture;
    GetNode().order = destination ? 2 : 1;
    _distance->GetNode().SetActive(destination);
    // Puts a pooled pointer straight on its new place, so that a destination's does not glide in
    // from its last one.
    GetNode().SetAt(EdgePoint(camera));
    Follow(camera);
}

void SignScr::Follow(glm::vec2 camera) {
    Node& node = GetNode();
    node.SetActive(!GD::ViewAround(camera).Grown(glm::vec2(Margin)).Contains(target->Position()));
    const glm::vec2 way = EdgePoint(camera) - node.At();
    const float reach = GlideSpeed * Time::Delta();
    node.SetAt(node.At() + (isDestination && glm::length(way) > reach ? glm::normalize(way) * reach : way));
    node.SetRotation(EdgeRotation());
    if (isDestination) SetDistance(std::floor(glm::distance(camera, target->Position()) / 10));
}

glm::vec2 SignScr::Reach() const {
    const float inset = Margin + GetNode().Require<Image>().picture.Bounds().Size().x / 2;
    return glm::max(GetNode().Parent()->Size() / 2.0f - inset, glm::vec2(0));
}

glm::vec2 SignScr::EdgePoint(glm::vec2 camera) const {
    const glm::vec2 way = target->Position() - camera;
    const glm::vec2 halves = glm::abs(way) / glm::max(Reach(), glm::vec2(1));
    // The larger ratio decides which side is met: with a reach of (300, 200), a way of (600, 100)
    // is halved to (300, 50). A zero way has no direction and stays in the middle.
    return way == glm::vec2(0) ? way : way / std::max(halves.x, halves.y);
}

float SignScr::EdgeRotation() const {
    const glm::vec2 at = GetNode().At();
    // The slack lets a pointer near a side count as on it; in corners, left and right win.
    const glm::vec2 edge = Reach() - Margin;
    if (std::abs(at.x) >= edge.x) return at.x < 0 ? 90 : -90;
    return at.y <= -edge.y ? 180 : 0;
}

void SignScr::SetDistance(double distance) {
    _distance->SetText(fmt::format("{:.0f}", distance));
    // Undoes the pointer's own rotation, so the number stays upright.
    _distance->GetNode().SetWorldRotation(0);
}

} // namespace Vorsa
