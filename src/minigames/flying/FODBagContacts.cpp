/*
 * Decides what a touch does to the falling bag. Each contact is sorted by tag first and then by
 * its angle around the bag, which leads to mending, wear, a hit or a landing. A health of 0 or
 * `_collected` ends the flight, and no contact is handled after that. `_damaging` and
 * `_contactingWall` last from step to step and also hold back the flight clips in `ShowFlight`.
 */
#include "core/Context.h"
#include "core/audio/SoundPlayer.h"
#include "engine/figure/Figure.h"
#include "engine/physics/Collider.h"
#include "engine/render/Particles.h"
#include "engine/tween/Tweens.h"
#include "minigames/flying/FODBag.h"
#include "minigames/flying/FODTraps.h"

#include <spdlog/spdlog.h>

namespace Vorsa {
namespace {

constexpr std::string_view CATCHER_TAG = "FODCatcher";
constexpr std::string_view BONUS_BAG_TAG = "FODBonusBag";
constexpr std::string_view FINISH_TAG = "FODFinish";
constexpr float WALL_DAMAGE_PER_SECOND = 0.05f;
constexpr float COLLISION_DAMAGE = 0.1f;
constexpr float BONUS_BAG_HP = 0.1f;
constexpr std::string_view LEFT_WALL_ANIM = "abrasion_left";
constexpr std::string_view RIGHT_WALL_ANIM = "abrasion_right";
constexpr std::string_view COLLISION_LEFT_ANIM = "collision_left";
constexpr std::string_view COLLISION_RIGHT_ANIM = "collision_right";
constexpr std::string_view BROKE_ANIM = "collision";
constexpr size_t MostContacts = 4;

} // namespace

// Straight below, at -90, is ground, while a contact at (-0.3, -0.3) from the centre gives -135
// and is a left edge. Both -105 and -75 still count as below, and 40 and 140 as above.
FODBag::Side FODBag::SideAt(double degrees) {
    if (std::abs(degrees) > 140) return Side::LeftWall;
    if (std::abs(degrees) < 40) return Side::RightWall;
    if (degrees > 0) return Side::Above;
    if (degrees < -105) return Side::LeftEdge;
    return degrees > -75 ? Side::RightEdge : Side::Below;
}

void FODBag::UpdateCollisionState() {
    // The collider reports once for each thing it touches, but a step's contacts are to count once.
    if (!IsInFlight() || _paused || std::exchange(_contactsHandled, true)) return;
    const auto contacts = _collider->Contacts();
    if (contacts.empty()) return LeaveContacts();

    bool wallHandled = false;
    for (const Contact& contact : contacts.first(std::min(contacts.size(), MostContacts))) {
        Node& other = contact.other->GetNode();
        const glm::dvec2 offset = contact.point - GetNode().Position();
        const double angle = glm::degrees(std::atan2(offset.y, offset.x));
        spdlog::debug("[FODBag] UpdateCollisionState : angle = {0}", angle);

        const Side side = SideAt(angle);
        // Tested before the side, or a bonus bag met from above would count as ground and end the
        // game.
        if (other.Tag() == BONUS_BAG_TAG) {
            Collect(other);
        } else if (side == Side::Below) {
            return Land(other);
        } else if (side == Side::LeftWall || side == Side::RightWall) {
            if (!std::exchange(wallHandled, true)) Scrape(side == Side::LeftWall ? LEFT_WALL_ANIM : RIGHT_WALL_ANIM);
        } else if (side != Side::Above) {
            Hit(side == Side::LeftEdge ? COLLISION_LEFT_ANIM : COLLISION_RIGHT_ANIM);
            wallHandled |= side == Side::RightEdge;
        }
        // `Wear` may just have used up the health, and a second contact must not raise `OnLoose`
        // again.
        if (!IsInFlight()) return;
        KeepFalling();
    }
}

void FODBag::LeaveContacts() {
    _damaging = _contactingWall = false;
    ShowFlight();
    _touchingAudioSource.Stop();
}

void FODBag::Collect(Node& bonusBag) {
    if (!bonusBag.IsActive()) return;
    bonusBag.SetActive(false);
    // There is no upper limit: a full bag goes to 1.1 health, 1.08 of its starting size and more
    // than the full prize.
    SetHp(_hp + BONUS_BAG_HP, true);
    Context::SoundPlayer().PlaySound("jewelry 3 falling", MasterMixerGroup::SFX, 0.4f);
    _mendEffect->Play();
}

void FODBag::Scrape(std::string_view clip) {
    LoopClip(clip);
    // Lets an edge met later count as a new hit even if the bag never left the wall.
    _damaging = false;
    _contactingWall = true;
    Wear(WALL_DAMAGE_PER_SECOND * Time::Delta());
}

void FODBag::Hit(std::string_view clip) {
    if (_damaging) return;
    _anim->Play(clip, {.mix = 0});
    _anim->Queue("fly", {.loop = true});
    _damaging = true;
    _contactingWall = false;
    _hitEffect->Play();
    Wear(COLLISION_DAMAGE);
}

void FODBag::Wear(float damage) {
    SetHp(_hp - damage, true);
    if (_hp > 0) return _touchingAudioSource.Play();
    _touchingAudioSource.Stop();
    OnLoose("FODHelp_finish_lost_money");
}

void FODBag::KeepFalling() {
    // Emptied on use, so a step is corrected once at most. If it meant to reach -5.08 and the
    // contact held the bag at -5.02, the bag is put at -5.08 with its x unchanged.
    const auto next = std::exchange(_nextPosition, std::nullopt);
    const glm::vec2 position = GetNode().Position();
    if (next && position.y > next->y) GetNode().SetPosition({position.x, next->y});
}

void FODBag::Land(Node& ground) {
    _touchingAudioSource.Stop();
    if (ground.Tag() == CATCHER_TAG) return GetCaught(ground);
    if (ground.Tag() == FINISH_TAG) {
        Tweens::Move(GetNode(), ground.Position(), SecondsToFallTo(ground)).SetEase(Ease::Linear);
        // Set before `OnWin`, so the flight is over when listeners run. The health is left alone
        // because the prize is worked out from it.
        _collected = true;
        _collider->SetEnabled(false);
        OnWin();
        return;
    }
    SetHp(0, false);
    OnLoose("FODHelp_finish_broken");
    _anim->Play(BROKE_ANIM, {.mix = 0});
    _hitEffect->Play();
    Context::SoundPlayer().PlaySound("fod_broken", MasterMixerGroup::SFX, 0.4f);
}

void FODBag::GetCaught(Node& net) {
    // A node with the catcher tag needs a parent that has `FODCatcher`. Bag and net then share
    // that parent, so the local move stays on target while the catcher moves.
    Node& catcher = *net.Parent();
    GetNode().SetParent(&catcher, true);
    Tweens::LocalMove(GetNode(), net.LocalPosition(), SecondsToFallTo(net)).SetEase(Ease::InBounce);
    SetHp(0, false);
    OnLoose("FODHelp_finish_caught");
    catcher.Require<FODCatcher>().OnBagCaught();
    _collider->SetEnabled(false);
    _anim->Empty(0, 0.2f);
}

float FODBag::SecondsToFallTo(const Node& target) const {
    // Uses the normal speed even after a speed-up: 2 units at 4 a second take 0.5 s.
    return glm::distance(GetNode().Position(), target.Position()) / _normalYSpeed;
}

} // namespace Vorsa
