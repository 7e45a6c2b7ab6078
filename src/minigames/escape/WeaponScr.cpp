/*
 * Drops a spike with a random scatter and spin, then counts its time down until `IsSpent` holds.
 */
#include "minigames/escape/WeaponScr.h"

#include "engine/figure/Animator.h"
#include "engine/scene/Random.h"

namespace Vorsa {

void WeaponScr::OnCreated() {
    GetNode().Require<Animator>().Signalled.Add(this, [this](std::string_view event) {
        if (event == "StopFall") StopFall();
    });
}

void WeaponScr::StartWeapon(glm::vec2 position, float liveTime) {
    timer = liveTime;
    const auto scatter = static_cast<float>(Random::Range(-60, 60));
    Node& node = GetNode();
    node.SetPosition(position + glm::vec2(scatter, 0));
    node.SetRotation(scatter);
    pic->SetRotation(static_cast<float>(Random::Range(0, 359)));
    // One roll sets offset, tilt and spin: 30 puts it 30 to the right and spins it by -10.
    rotateSpeed = scatter <= 0 ? 10 : -10;
    node.SetActive(true);
    node.Require<Animator>().Play("weaponFall_0");
}

void WeaponScr::WeaponUpdate() {
    // The spin isn't scaled by time, so this test is what holds it still while time stands.
    if (Time::Delta() > 0) pic->SetRotation(pic->Rotation() + rotateSpeed);
    timer -= Time::Delta();
}

} // namespace Vorsa
