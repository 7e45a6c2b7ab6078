#pragma once

#include "engine/content/Config.h"
#include "minigames/NodePool.h"
#include "minigames/escape/EscapeScreens.h"
#include "minigames/escape/EscapeSetup.h"

namespace Vorsa {

class AttemptController;
class PersController;
class RoadMap;
class ShopScr;
class SignScr;
class WeaponButton;
class WeaponScr;

/// Runs the escape game: a chase from the bank to the hideout, which must be entered from below, for a prize in
/// diamonds. It sits on the camera's node beside `PersController` and `Escape::Audio`. Its methods lie in four files:
/// the run, the screens, the spawning and the contacts.
class GameControll : public Component {
public:
    using State = EscapeScreens::State;

    void PressStartGame();
    void PressRestartGame();
    void PressPauseGame();
    void PressResumeGame();
    void PressOpenShop();
    void OpenHelp();
    void PressToMainMenu();
    void GoToMap();

    /// From a start until the menu or the shop, through the pause and the result.
    bool IsGameStarted() const { return gameStarted; }
    State CurrentState() const { return currentState; }

private:
    enum class Loss { Caught, Crashed };
    static constexpr size_t PursuerSign = 6;
    static constexpr size_t DestinationSign = 7;

    /// Without the upper and right edges, so that an empty area covers nothing.
    static bool Covers(const Rect& area, glm::vec2 point) {
        return area.Contains(point) && point.x < area.max.x && point.y < area.max.y;
    }

    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override { Time::SetScale(1); }

    glm::vec2 CameraPosition() const { return GetNode().Position(); }
    bool IsDriving() const;
    void CreatePools();
    void ReloadGame();
    void CreatePers();
    void CreateStartAndFinishPoints();
    void CheckBuildings();
    void Simulate();
    void PauseSounds(bool pause);

    void Enter(State state);
    void AnswerBackKey();
    bool MayStart() const;
    void StartGame();
    void RestartGame();
    void BeginLeadIn(State state, const HelpItem& advice);
    void BeforeWinGame();
    void BeforeLooseGame(Loss loss);
    void ShowResult(State state);
    void WinGame();
    int64_t Prize() const;

    void SpawnPursuers();
    void SpawnPickUps();
    void DropWeapons();
    void CreateEnemy();
    void CreateBonus();
    void StartWeapon();
    void CreateWeapon();
    void CreateFreeWeapon();
    void CreateSign(Node& target, size_t picture);
    void CreateExplosion(glm::vec2 position, Escape::Bank sound);

    void UpdatePursuers();
    void Explode(EnemyControll& enemy);
    void HitVehicle(EnemyControll& enemy);
    void HitPursuers(size_t index);
    void HitWeapons(EnemyControll& enemy);
    void HitTraps(EnemyControll& enemy);
    void UpdateVehicleTraps();
    void UpdatePickUps();
    void Collect(PickUpKind kind);
    void UpdatePointers();

    Config<EscapeSetup> _setup;
    Ref<AttemptController> _attemptController;
    Ref<EscapeScreens> _screens;
    Ref<RoadMap> _roadMap;
    Ref<WeaponButton> _weaponButton;
    Ref<ShopScr> shop;
    /// The parents of the cars, the pick-ups and buildings, the weapons, the explosions and the pointers.
    Ref<Node> gameCont;
    Ref<Node> bonusCont;
    Ref<Node> weaponCont;
    Ref<Node> explCont;
    Ref<Node> signCont;

    Ref<PersController> persScr;
    Ref<Escape::Audio> audioScr;
    State currentState = State::menu;
    bool gameStarted = false;
    float distanceToHit = 0;
    float finishCountdown = 0;
    HelpItem currentResultHelpItems;
    /// The coins collected in this run.
    int AdditionalPrize = 0;
    Ref<Node> destination;
    Ref<Node> start;
    Rect destinationRect;
    Rect startRect;

    float timerEnemyCreate = 0;
    float curCreateEnemyTimer = 0;
    float bonusTimer = 0;
    float weaponCreateTimer = 0;
    int _weaponsToDrop = 0;
    std::array<NodePool<EnemyControll>, EnemyKindCount> enemiesPull;
    /// Of all kinds, oldest first.
    std::vector<Ref<EnemyControll>> activeEnemies;
    NodePool<BonusScr> bonusPull;
    NodePool<WeaponScr> weaponPull;
    NodePool<Particles> explPull;
    NodePool<SignScr> signsPull;

    BOOST_DESCRIBE_CLASS(GameControll, (Component), (), (),
                         (_setup, _attemptController, _screens, _roadMap, _weaponButton, shop, gameCont, bonusCont,
                          weaponCont, explCont, signCont))
};

} // namespace Vorsa
