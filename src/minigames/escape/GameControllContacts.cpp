/*
 * Resolves what touches what during a run, by comparing distances between centres. Pursuers are
 * tested against the vehicle, one another, dropped weapons and road traps; the vehicle is then
 * tested against traps and pick-ups. Explode turns a pursuer into a wreck, which takes no further
 * part in contacts but stays in activeEnemies and its pool until it is cleared. Losses go through
 * BeforeLooseGame, and the pursuer and trap paths ask persCanDie first.
 */
#include "minigames/escape/GD.h"
#include "minigames/escape/GameControll.h"
#include "minigames/escape/PersController.h"
#include "minigames/escape/RoadMap.h"
#include "minigames/escape/WeaponButton.h"
#include "minigames/escape/WeaponScr.h"

#include <spdlog/spdlog.h>

namespace Vorsa {
namespace {

constexpr float PickUpRadius = 15;

glm::vec2 PositionOf(const Component& thing) { return thing.GetNode().Position(); }

} // namespace

void GameControll::UpdatePursuers() {
    for (size_t i = 0; i < activeEnemies.size(); ++i) {
        EnemyControll& enemy = *activeEnemies[i];
        enemy.EnemyUpdate();
        if (enemy.IsWrecked()) continue;
        HitVehicle(enemy);
        HitPursuers(i);
        HitWeapons(enemy);
        // HitTraps does not look at the state of the pursuer, so without this test a car wrecked
        // just above would still use up traps.
        if (!enemy.IsWrecked()) HitTraps(enemy);
    }
    // The references go before the pools retire the same pursuers. Both passes use the same test,
    // so the list and the pools stay in step.
    std::erase_if(activeEnemies, [](const auto& enemy) { return enemy->IsCleared(); });
    for (auto& pool : enemiesPull) pool.RetireIf([](const EnemyControll& enemy) { return enemy.IsCleared(); });
}

void GameControll::Explode(EnemyControll& enemy) {
    // Makes repeated hits harmless: a pursuer that meets two others at once is wrecked and
    // explodes a single time.
    if (enemy.IsWrecked()) return;
    enemy.Wreck();
    CreateExplosion(PositionOf(enemy), Escape::Bank::PursuerExplosion);
}

void GameControll::HitVehicle(EnemyControll& enemy) {
    const float distance = glm::distance(PositionOf(enemy), persScr->CurrentPosition());
    if (distance <= distanceToHit) {
        Explode(enemy);
        if (_setup->persCanDie) BeforeLooseGame(Loss::Caught);
    } else if (distance >= _setup->distanceToHide) {
        // Left behind, it is wrecked without an explosion and still holds its place until it is
        // cleared.
        enemy.Wreck();
        spdlog::debug("DistanceEnemyHide");
    }
}

void GameControll::HitPursuers(size_t index) {
    EnemyControll& enemy = *activeEnemies[index];
    // Starting after the index visits a pair once: of three pursuers, 0 meets 1 and 2, then 1
    // meets 2.
    for (const auto& other : std::span(activeEnemies).subspan(index + 1)) {
        if (other->IsWrecked() || glm::distance(PositionOf(enemy), PositionOf(*other)) > distanceToHit) continue;
        Explode(enemy);
        Explode(*other);
    }
}

void GameControll::HitWeapons(EnemyControll& enemy) {
    weaponPull.RetireIf([&](const WeaponScr& weapon) {
        // The first weapon to hit wrecks the pursuer, which makes this false for the remaining
        // ones, so one pursuer costs one weapon.
        const bool hit =
            !enemy.IsWrecked() && glm::distance(PositionOf(enemy), weapon.ContactPoint()) <= distanceToHit / 2;
        if (hit) Explode(enemy);
        return hit;
    });
}

void GameControll::HitTraps(EnemyControll& enemy) {
    const glm::vec2 position = PositionOf(enemy);
    // Out of sight the police drive through everything, so that enough of them arrive.
    if (!GD::ViewAround(CameraPosition()).Grown({distanceToHit / 4, distanceToHit / 2}).Contains(position)) return;
    const bool inBuilding = Covers(destinationRect, position) || Covers(startRect, position);
    const auto traps = _roadMap->TrapsAt(position, distanceToHit);
    for (size_t slot = 0; slot < traps.size(); ++slot) {
        // Inside a building the exact test is skipped, and all traps found near the pursuer count
        // as hit.
        if (!inBuilding && !traps[slot]->IsHitBy(position, distanceToHit)) continue;
        // A trap that cannot damage is still destroyed on contact, but the pursuer drives on.
        if (traps[slot]->CanDamage()) Explode(enemy);
        _roadMap->DestroyTrapNum(slot);
    }
}

void GameControll::UpdateVehicleTraps() {
    const glm::vec2 position = persScr->CurrentPosition();
    const auto traps = _roadMap->TrapsAt(position, distanceToHit);
    for (size_t slot = 0; slot < traps.size(); ++slot) {
        // The hideout may stand on a trap, which the player then cannot see.
        if (!traps[slot]->IsHitBy(position, distanceToHit) || Covers(destinationRect, PositionOf(*traps[slot])))
            continue;
        // If the vehicle cannot die, it clears the trap and the run goes on.
        if (traps[slot]->CanDamage() && _setup->persCanDie) BeforeLooseGame(Loss::Crashed);
        _roadMap->DestroyTrapNum(slot);
    }
}

void GameControll::UpdatePickUps() {
    for (const auto& bonus : bonusPull.Live()) {
        if (bonus->IsWaiting()) bonus->Age(CameraPosition());
        // Asked again because Age may just have removed it; an expired pick-up must not be
        // collected in the same frame.
        if (!bonus->IsWaiting()) continue;
        const float distance = glm::distance(PositionOf(*bonus), persScr->CurrentPosition());
        if (distance >= _setup->distanceToHide) {
            bonus->Remove();
        } else if (distance <= distanceToHit / 2 + PickUpRadius) {
            bonus->StartAnim();
            Collect(bonus->Kind());
        }
    }
    // Retired after the loop, so that the live list does not change while it is being walked.
    // Collected ones stay until their animation has ended.
    bonusPull.RetireIf([](const BonusScr& bonus) { return bonus.IsGone(); });
}

void GameControll::Collect(PickUpKind kind) {
    using Escape::Bank;
    switch (kind) {
    case PickUpKind::Coin:
        ++AdditionalPrize;
        _screens->ShowStake(Prize());
        break;
    case PickUpKind::Speed: persScr->Accelerate(); break;
    case PickUpKind::Invisibility: persScr->RaiseShield(); break;
    case PickUpKind::Manoeuvre: persScr->SharpenTurns(); break;
    case PickUpKind::Weapon: _weaponButton->AddWeapon(); break;
    }
    // Indexed by the kind's value, so the order must follow PickUpKind.
    static constexpr std::array Sounds{Bank::Coin, Bank::Speed, Bank::Invisibility, Bank::Manoeuvre, Bank::WeaponTaken};
    audioScr->PlaySnd(Sounds[static_cast<size_t>(kind)]);
}

} // namespace Vorsa
