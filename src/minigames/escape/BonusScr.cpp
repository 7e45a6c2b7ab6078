/*
 * Runs a pick-up's life from placement to collection or expiry. StartAnim sets both flags, so the
 * pick-up stops waiting but is not gone until the EndAnim event clears animStart; Remove skips
 * that stage and makes it gone at once.
 */
#include "minigames/escape/BonusScr.h"

#include "engine/figure/Animator.h"
#include "engine/render/Image.h"
#include "minigames/escape/GD.h"

namespace Vorsa {
namespace {

constexpr float ViewMargin = 20;
constexpr float GraceSeconds = 3;

} // namespace

void BonusScr::OnCreated() {
    GetNode().Require<Animator>().Signalled.Add(this, [this](std::string_view event) {
        if (event == "EndAnim") EndAnim();
    });
}

void BonusScr::Place(PickUpKind kind, Picture picture, glm::vec2 position, float liveTime) {
    bonusType = kind;
    bonusTimer = liveTime;
    remove = animStart = false;
    _picture->picture = picture;
    _picture->GetNode().order = 1;
    GetNode().SetPosition(position);
    GetNode().SetActive(true);
}

void BonusScr::Age(glm::vec2 camera) {
    if ((bonusTimer -= Time::Delta()) > 0) return;
    // The grace is added to the overrun: a timer at -0.01 becomes 2.99, and the view is tested
    // again when that runs out.
    if (GD::ViewAround(camera).Grown(glm::vec2(ViewMargin)).Contains(GetNode().Position()))
        bonusTimer += GraceSeconds;
    else
        Remove();
}

void BonusScr::StartAnim() {
    remove = animStart = true;
    _picture->GetNode().order = 5;
    GetNode().Require<Animator>().Play("BonusCollect");
}

} // namespace Vorsa
