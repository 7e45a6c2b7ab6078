#pragma once

#include "engine/content/Template.h"
#include "minigames/escape/BonusScr.h"
#include "minigames/escape/EnemyControll.h"
#include "minigames/escape/UnitPicsCont.h"

#include <array>
#include <span>

namespace Vorsa {

inline constexpr size_t EnemyKindCount = 3;

/// Draws an index with chances in proportion to the weights, in steps of about one percent. Their sum must be above 0.
size_t DrawByWeight(std::span<const float> weights);

/// Relative weights, in the order of the kinds.
struct EnemyChances {
    std::array<float, EnemyKindCount> Weights() const { return {enemy_0_chance, enemy_1_chance, enemy_2_chance}; }

    float enemy_0_chance = 0, enemy_1_chance = 0, enemy_2_chance = 0;
};
BOOST_DESCRIBE_STRUCT(EnemyChances, (), (enemy_0_chance, enemy_1_chance, enemy_2_chance))

struct BonusChances {
    std::array<float, PickUpKindCount> Weights() const {
        return {bonusCoin, bonusSpeed, bonusInvisible, bonusManevr, bonusWeapon};
    }

    float bonusCoin = 0, bonusSpeed = 0, bonusInvisible = 0, bonusManevr = 0, bonusWeapon = 0;
};
BOOST_DESCRIBE_STRUCT(BonusChances, (), (bonusCoin, bonusSpeed, bonusInvisible, bonusManevr, bonusWeapon))

/// How hard a run is.
struct LevelParams {
    /// The most pursuers at once, wrecks included.
    int enemyMax = 0;
    /// The range of seconds between two pursuers.
    glm::vec2 enemyStartTimerRandom{0};
    EnemyChances enemyChances;
    BonusChances bonusChances;
};
BOOST_DESCRIBE_STRUCT(LevelParams, (), (enemyMax, enemyStartTimerRandom, enemyChances, bonusChances))

/// One line of advice.
struct HelpItem {
    std::string key;
    Picture icon;
};
BOOST_DESCRIBE_STRUCT(HelpItem, (), (key, icon))

/// The escape game's balance, and the things a run is made of. Distances are pixels, times seconds.
struct EscapeSetup {
    static constexpr std::array Required{
        "levelsProps",       "vehicleTemplates", "destDistance", "destinationTemplate", "startTemplate",
        "enemyParams",       "enemyTemplates",   "bonusPics",    "bonusTemplate",       "weaponTemplate",
        "explosionTemplate", "signPic",          "signTemplate", "helpTemplate"};

    /// When false, only the start building ends a run badly.
    bool persCanDie = false;
    /// Between two cars of scale 1.
    float distanceToHit = 60;
    /// Pursuers and pick-ups that fall this far behind are dropped.
    float distanceToHide = 0;
    /// From the crash or the arrival to the result screen.
    float bToEWaitTimer = 1;
    LevelParams levelsProps;
    UnitPicsCont::Colors lights;
    std::vector<Template> vehicleTemplates;

    float destDistance = 0;
    glm::vec2 destSize{0};
    glm::vec2 startSize{0};
    Template destinationTemplate;
    Template startTemplate;

    std::array<EnemyParams, EnemyKindCount> enemyParams;
    std::array<Template, EnemyKindCount> enemyTemplates;
    float enemyStartDest = 0;
    float createTimerForFirstEnemy = 0;
    float enemyScale = 1;

    int bonusStartNumMax = 1;
    float bonusStartDest = 0;
    float bonusCreateTimer = 1;
    float bonusLiveTime = 0;
    std::array<Picture, PickUpKindCount> bonusPics;
    Template bonusTemplate;

    int weaponCreateNum = 0;
    float weaponCreateInterval = 0;
    float weaponLiveTime = 0;
    Template weaponTemplate;
    Template explosionTemplate;

    /// The pick-ups' by kind; the last two are the pursuers' and the destination's.
    std::array<Picture, 8> signPic;
    Template signTemplate;

    std::vector<HelpItem> commonHelpItems;
    /// Caught, then crashed.
    std::array<HelpItem, 2> looseHelpItems;
    std::array<HelpItem, 1> winHelpItems;
    Template helpTemplate;
};
BOOST_DESCRIBE_STRUCT(EscapeSetup, (),
                      (persCanDie, distanceToHit, distanceToHide, bToEWaitTimer, levelsProps, lights, vehicleTemplates,
                       destDistance, destSize, startSize, destinationTemplate, startTemplate, enemyParams,
                       enemyTemplates, enemyStartDest, createTimerForFirstEnemy, enemyScale, bonusStartNumMax,
                       bonusStartDest, bonusCreateTimer, bonusLiveTime, bonusPics, bonusTemplate, weaponCreateNum,
                       weaponCreateInterval, weaponLiveTime, weaponTemplate, explosionTemplate, signPic, signTemplate,
                       commonHelpItems, looseHelpItems, winHelpItems, helpTemplate))

} // namespace Vorsa
