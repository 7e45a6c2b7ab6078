/*
 * Times and places what appears during a chase: pursuers, pick-up clusters, dropped weapons, edge
 * pointers and explosions. Objects come from pools, and a kind's number indexes the pool,
 * parameters, pictures and sounds alike, so those lists must share one order. Pursuers and
 * pick-ups appear on a circle around the camera, and each gets a pointer that lives until its
 * target goes.
 */
#include "engine/render/Particles.h"
#include "engine/scene/Random.h"
#include "minigames/escape/GameControll.h"
#include "minigames/escape/PersController.h"
#include "minigames/escape/SignScr.h"
#include "minigames/escape/Steering.h"
#include "minigames/escape/WeaponScr.h"

namespace Vorsa {
namespace {

constexpr float ClusterRadius = 100;
constexpr size_t SpareWeapons = 30;

/// The angle runs clockwise from straight up.
glm::vec2 Around(glm::vec2 center, float distance, int degrees) {
    return center + distance * Steering::Forward(static_cast<float>(-degrees));
}

} // namespace

void GameControll::SpawnPursuers() {
    if ((timerEnemyCreate += Time::Delta()) < curCreateEnemyTimer) return;
    const LevelParams& level = _setup->levelsProps;
    if (std::ssize(activeEnemies) >= level.enemyMax) {
        // At the limit the timer is held at the full interval, so the next pursuer comes as soon
        // as a place is free, yet no backlog builds up.
        timerEnemyCreate = curCreateEnemyTimer;
        return;
    }
    // Subtracting instead of zeroing carries the overshoot into the next interval.
    timerEnemyCreate -= curCreateEnemyTimer;
    curCreateEnemyTimer = Random::Range(level.enemyStartTimerRandom.x, level.enemyStartTimerRandom.y);
    CreateEnemy();
}

void GameControll::CreateEnemy() {
    using Escape::Bank;
    const size_t kind = DrawByWeight(_setup->levelsProps.enemyChances.Weights());
    EnemyControll& enemy = enemiesPull[kind].Take();
    enemy.GetNode().SetScale(_setup->enemyScale);
    enemy.ReloadEnemy(*persScr, Around(CameraPosition(), _setup->enemyStartDest, Random::Range(0, 360)),
                      _setup->enemyParams[kind]);
    enemy.Car().ChangeEnemyColors(_setup->lights);
    enemy.Car().ReloadSounds({&audioScr->Sounds(Bank::PursuerEngine0, kind), &audioScr->Sounds(Bank::Drift),
                              &audioScr->Sounds(Bank::Siren0, kind)});
    activeEnemies.emplace_back(&enemy);
    // Comes after the pursuer is reloaded, because the pointer reads its target's position at
    // once.
    CreateSign(enemy.GetNode(), PursuerSign);
}

void GameControll::SpawnPickUps() {
    if ((bonusTimer += Time::Delta()) < _setup->bonusCreateTimer) return;
    bonusTimer -= _setup->bonusCreateTimer;
    CreateBonus();
}

// Only the first item has the drawn kind; the others are coins. They stand evenly on a circle:
// with a count of 4 and a first angle of 20, at 20, 110, 200 and 290 degrees.
void GameControll::CreateBonus() {
    const size_t drawnKind = DrawByWeight(_setup->levelsProps.bonusChances.Weights());
    const int count = Random::Range(1, _setup->bonusStartNumMax + 1);
    const glm::vec2 center = Around(CameraPosition(), _setup->bonusStartDest, Random::Range(0, 360));
    const int firstAngle = Random::Range(0, 360);
    for (int i = 0; i < count; ++i) {
        const size_t kind = i == 0 ? drawnKind : static_cast<size_t>(PickUpKind::Coin);
        BonusScr& bonus = bonusPull.Take();
        bonus.Place(static_cast<PickUpKind>(kind), _setup->bonusPics[kind],
                    Around(center, ClusterRadius, firstAngle + i * (360 / count)), _setup->bonusLiveTime);
        CreateSign(bonus.GetNode(), kind);
    }
}

void GameControll::StartWeapon() {
    // Starting again during a series sets the count afresh and does not add to it. The first
    // weapon falls one interval later.
    _weaponsToDrop = _setup->weaponCreateNum;
    weaponCreateTimer = 0;
    audioScr->PlaySnd(Escape::Bank::WeaponUsed);
}

void GameControll::DropWeapons() {
    // The count is tested first, so the timer stands still while nothing is left to drop.
    if (_weaponsToDrop == 0 || (weaponCreateTimer += Time::Delta()) < _setup->weaponCreateInterval) return;
    weaponCreateTimer = 0;
    --_weaponsToDrop;
    CreateWeapon();
}

void GameControll::CreateWeapon() {
    weaponPull.Take().StartWeapon(persScr->Vehicle()->DropPoint(), _setup->weaponLiveTime);
}

void GameControll::CreateFreeWeapon() {
    // Adds one spare at a time, which spreads the filling of the pool over many calls.
    if (weaponPull.SpareCount() < SpareWeapons) weaponPull.AddSpare();
}

void GameControll::CreateSign(Node& target, size_t picture) {
    signsPull.Take().PointAt(target, _setup->signPic[picture], picture == DestinationSign, CameraPosition());
}

void GameControll::UpdatePointers() {
    // Must come before the loop, since following reads the target's position.
    signsPull.RetireIf([](const SignScr& sign) { return !sign.HasTarget(); });
    for (const auto& sign : signsPull.Live()) sign->Follow(CameraPosition());
}

void GameControll::CreateExplosion(glm::vec2 position, Escape::Bank sound) {
    Node& explosion = explPull.Take().GetNode();
    explosion.SetPosition(position);
    explosion.SetActive(true);
    audioScr->PlaySnd(sound);
}

} // namespace Vorsa
