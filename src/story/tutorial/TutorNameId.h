/*
 * Gives the tutorial steps their ids and describes them to Boost, so that their names can be read
 * at run time.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace Vorsa {

/// Names the steps of the guided tutorial, in the order they are played. Saves hold the names, not the numbers.
enum class TUTOR_NAME_ID {
    // Stands for no step; it is the default of `Tutor::rawID`.
    Null = -2,
    // Has no entry in the main branch, so looking it up gives null.
    Start = 10,
    BuyRobbery = 20,
    ClickOnRobber = 30,
    RobberDeliverCash = 40,
    ClickOnCollector = 50,
    CollectorDeliverCash = 60,
    ClickOnDeliveryMan = 70,
    DeliveryManBringCash = 80,
    ClickOnUpgradesButton = 90,
    UpgradeRobbery = 100,
    PurchaseHelperSnoop = 103,
    PurchaseHelperForLift = 105,
    PurchaseHelperForBully = 107,
    PurchaseSecondRobbery = 110,
    PurchaseThirdRobbery = 120,
    PurchaseFourthRobbery = 130,
    PurchaseFifthRobbery = 140,
    PurchaseSixthRobbery = 150,
    PurchaseSeventhRobbery = 160,
    PurchaseEighthRobbery = 180,
    AllComplete = 100000,
};
// Boost.Describe knows only what is listed here, so a new step goes into both lists. Renaming one
// cuts it off from progress saved under the old name.
BOOST_DESCRIBE_ENUM(TUTOR_NAME_ID, Null, Start, BuyRobbery, ClickOnRobber, RobberDeliverCash, ClickOnCollector,
                    CollectorDeliverCash, ClickOnDeliveryMan, DeliveryManBringCash, ClickOnUpgradesButton,
                    UpgradeRobbery, PurchaseHelperSnoop, PurchaseHelperForLift, PurchaseHelperForBully,
                    PurchaseSecondRobbery, PurchaseThirdRobbery, PurchaseFourthRobbery, PurchaseFifthRobbery,
                    PurchaseSixthRobbery, PurchaseSeventhRobbery, PurchaseEighthRobbery, AllComplete)

} // namespace Vorsa
