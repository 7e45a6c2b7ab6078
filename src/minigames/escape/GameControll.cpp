/*
 * Sets up the escape game, runs its frames and rebuilds its world between runs. A frame advances a
 * pending result, answers the back key, moves the vehicle and tests it against the two buildings;
 * the rest of the world is simulated while a started run has a moving vehicle. ReloadGame replaces
 * the vehicle, empties the pools and clears both building areas, so CreateStartAndFinishPoints has
 * to follow it wherever buildings are wanted. The contact, spawning and screen steps share the
 * pools and building areas kept here.
 */
#include "minigames/escape/GameControll.h"

#include "core/Context.h"
#include "core/audio/MusicPlayer.h"
#include "engine/render/Image.h"
#include "engine/render/Particles.h"
#include "engine/render/Screen.h"
#include "engine/scene/Random.h"
#include "minigames/escape/GD.h"
#include "minigames/escape/PersController.h"
#include "minigames/escape/RoadMap.h"
#include "minigames/escape/SaveGameScr.h"
#include "minigames/escape/SignScr.h"
#include "minigames/escape/Steering.h"
#include "minigames/escape/WeaponButton.h"
#include "minigames/escape/WeaponScr.h"

namespace Vorsa {
namespace {

constexpr glm::vec2 StartingPoint{GD::scW / 2, GD::scH / 2};
constexpr glm::vec2 StartBuildingOffset{-200, -100};

} // namespace

void GameControll::OnCreated() { PerRun<Screen>().targetFrameRate = 60; }

void GameControll::OnStart() {
    // Any earlier, and the music that every scene load starts would replace it.
    Context::MusicPlayer().PlayMusic("escape_music", MusicPlayer::Channel::Music, 1, true);
    audioScr = &GetNode().Require<Escape::Audio>();
    persScr = &GetNode().Require<PersController>();
    // Half the distance times the sum of both scales: with 60 and two cars of scale 1 it stays 60,
    // and with scales 1 and 0.5 it is 45.
    distanceToHit = _setup->distanceToHit * 0.5f * (persScr->persScale + _setup->enemyScale);
    // Pools come before the menu, because entering it reloads the game and retires their contents.
    CreatePools();
    _screens->BindControls(*this);
    _weaponButton->Used.Add(this, &GameControll::StartWeapon);
    SaveGameScr::LoadGame(_setup->vehicleTemplates.size());
    persScr->CreateShopData();
    PressToMainMenu();
}

void GameControll::CreatePools() {
    for (size_t kind = 0; kind < EnemyKindCount; ++kind) enemiesPull[kind] = {_setup->enemyTemplates[kind], *gameCont};
    bonusPull = {_setup->bonusTemplate, *bonusCont};
    weaponPull = {_setup->weaponTemplate, *weaponCont};
    explPull = {_setup->explosionTemplate, *explCont};
    signsPull = {_setup->signTemplate, *signCont};
}

void GameControll::OnFrame() {
    const bool inLeadIn = currentState == State::before_win || currentState == State::before_loose;
    // The countdown runs in the two lead-in states alone, since the first test shields the
    // subtraction. Entering a result state then ends it.
    if (inLeadIn && (finishCountdown -= Time::Delta()) <= 0)
        currentState == State::before_win ? WinGame() : ShowResult(State::loose);
    AnswerBackKey();
    CreateFreeWeapon();
    persScr->PersUpdate();
    CheckBuildings();
    // In the menu the vehicle exists but no run is started, and during a lead-in the run is
    // started but the vehicle no longer drives; both tests are needed.
    if (gameStarted && IsDriving()) Simulate();
}

bool GameControll::IsDriving() const { return persScr->CurrentState() == PersController::State::MOVING; }

void GameControll::CheckBuildings() {
    const glm::vec2 now = persScr->CurrentPosition();
    const glm::vec2 before = persScr->PrevPosition();
    if (IsDriving() && Covers(destinationRect, now)) {
        // Arrival counts when the previous position lay between the side edges and under the lower
        // one. Entering by another side is a crash if the vehicle can die, and otherwise has no
        // effect.
        if (before.x > destinationRect.min.x && before.x < destinationRect.max.x && before.y < destinationRect.min.y)
            BeforeWinGame();
        else if (_setup->persCanDie)
            BeforeLooseGame(Loss::Crashed);
    }
    // Driving is tested again because the destination may just have ended the run. The start
    // building ends it whatever persCanDie says.
    if (IsDriving() && Covers(startRect, now)) BeforeLooseGame(Loss::Crashed);
}

void GameControll::Simulate() {
    SpawnPursuers();
    SpawnPickUps();
    UpdatePursuers();
    UpdateVehicleTraps();
    UpdatePickUps();
    UpdatePointers();
    // The predicate also does the update, so a weapon is moved on and retired, if spent, in the
    // same pass.
    weaponPull.RetireIf([](WeaponScr& weapon) {
        weapon.WeaponUpdate();
        return weapon.IsSpent();
    });
    _weaponButton->Reload();
    DropWeapons();
    explPull.RetireIf([](const Particles& explosion) { return !explosion.IsPlaying(); });
}

void GameControll::ReloadGame() {
    AdditionalPrize = 0;
    _screens->ShowStake(Prize());
    CreatePers();
    // This list refers to pursuers that the pools hold, so it is emptied along with them.
    activeEnemies.clear();
    for (auto& pool : enemiesPull) pool.RetireAll();
    bonusPull.RetireAll();
    signsPull.RetireAll();
    weaponPull.RetireAll();
    explPull.RetireAll();
    _roadMap->ChangeBlockPics(true);

    timerEnemyCreate = bonusTimer = 0;
    curCreateEnemyTimer = _setup->createTimerForFirstEnemy;
    _weaponsToDrop = 0;
    _weaponButton->Reset();

    for (const Ref<Node>& building : {destination, start})
        if (building) building->Destroy();
    // Empty areas cover no point, so the old buildings cannot end the next run before new ones are
    // placed.
    destinationRect = startRect = {};
}

void GameControll::CreatePers() {
    // The vehicle is built anew on every reload, which is how a choice made in the shop takes
    // effect.
    if (const UnitPicsCont* old = persScr->Vehicle()) old->GetNode().Destroy();
    auto& vehicle = _setup->vehicleTemplates.at(GD::Current().curPers).Instantiate<UnitPicsCont>(gameCont.Get());
    vehicle.GetNode().SetPosition(StartingPoint);
    vehicle.StartChangeColors(_setup->lights);
    vehicle.ReloadSounds({&audioScr->Sounds(Escape::Bank::Engine), &audioScr->Sounds(Escape::Bank::Drift)});
    persScr->SetPers(vehicle);
}

void GameControll::CreateStartAndFinishPoints() {
    const auto degreesFromEast = static_cast<float>(Random::Range(60, 120));
    destination = &_setup->destinationTemplate.Instantiate(bonusCont.Get());
    // Taking off 90 turns the angle into a heading: 60 becomes -30, 90 becomes 0 and 120 becomes
    // 30, so the hideout lies within 30 degrees to either side of heading 0.
    destination->SetPosition(CameraPosition() + _setup->destDistance * Steering::Forward(degreesFromEast - 90));
    destinationRect = Rect::Around(destination->Position(), _setup->destSize);
    CreateSign(*destination, DestinationSign);

    start = &_setup->startTemplate.Instantiate(bonusCont.Get());
    start->SetPosition(CameraPosition() + StartBuildingOffset);
    startRect = Rect::Around(start->Position(), _setup->startSize);
    // The start template must have an Image on its second child.
    persScr->SetTable(start->Child(1).Require<Image>());
}

void GameControll::PauseSounds(bool pause) {
    for (const auto& enemy : activeEnemies) enemy->Car().PauseSounds(pause);
    persScr->Vehicle()->PauseSounds(pause);
}

} // namespace Vorsa
