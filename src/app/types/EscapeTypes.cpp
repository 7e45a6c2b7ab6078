/*
 * Registers the escape minigame's types in three calls on the registry it is given. `TrapScr`,
 * `UnitPicsCont`, `EnemyControll`, `BonusScr` and `EscapeScreens` have no header of their own name
 * here, so search the included escape headers for them.
 */
#include "app/GameTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Particles.h"
#include "engine/render/Trail.h"
#include "engine/ui/Button.h"
#include "minigames/attempts/AttemptController.h"
#include "minigames/escape/Destination.h"
#include "minigames/escape/GameControll.h"
#include "minigames/escape/ItemScr.h"
#include "minigames/escape/Joystick.h"
#include "minigames/escape/PersController.h"
#include "minigames/escape/RoadMap.h"
#include "minigames/escape/ShopScr.h"
#include "minigames/escape/ShowScreenSize.h"
#include "minigames/escape/SignScr.h"
#include "minigames/escape/WeaponButton.h"
#include "minigames/escape/WeaponScr.h"
#include "ui/counters/CounterText.h"
#include "ui/localization/LocalizedText.h"

namespace Vorsa {

void AddEscapeTypes(TypeRegistry& types) {
    // `Escape::Audio` keeps its qualifier because it is declared inside the scope `Escape`, unlike
    // its neighbours, which `Vorsa` holds directly.
    types.Add<GameControll, Escape::Audio, ShowScreenSize, PersController, RoadMap, TrapScr>();
    types.Add<UnitPicsCont, EnemyControll, BonusScr, WeaponScr, SignScr, Destination>();
    types.Add<EscapeScreens, Joystick, WeaponButton, ShopScr, ItemScr>();
}

} // namespace Vorsa
