/*
 * Walks through the dialogs where something is traded: hiring and selling managers, buying a floor
 * and watching a video for a speed-up. Each test sets the balance to an amount at or just below a
 * price, taps through the dialog and checks both the money and what was handed over.
 */
#include "core/util/Now.h"
#include "economy/wallet/PlayerState.h"
#include "engine/scene/Find.h"
#include "engine/ui/Button.h"
#include "location/buying/WorkplacesPreviewSetup.h"
#include "location/managers/IManagersListCallback.h"
#include "location/managers/ManagersListDialog.h"
#include "support/CityTest.h"
#include "support/Syndicate.h"
#include "ui/dialogs/ViewVideoDialogController.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

namespace Vorsa {
namespace {

class TradeDialogsTest : public CityTest {
protected:
    TradeDialogsTest() { BuildCity(game, {.floors = 1}); }

    static VorsaDialogsContainer& Dialogs() { return VorsaDialogsContainer::Current(); }
    static auto Managers() { return VorsaContext::DataHelper().Get<Manager>(); }
    // The balance can only be changed by an amount, so the difference to the wanted sum is added.
    // It is negative when money has to go.
    static void SetMoney(double money) { PlayerState::AppendMoneyCount(money - PlayerState::GetMoneyCount()); }

    void Tap(const std::string& target) {
        // The pause before the tap lets a dialog that is still opening settle, and the one after
        // it lets the result appear.
        game.Wait(0.4);
        game.Tap(target);
        game.Wait(0.4);
    }
};

TEST_F(TradeDialogsTest, TheCandidateShownIsHiredForHisPriceAndASecondStaysFree) {
    // A manager costs 100 here, so 99 is one short and the 200 set later pays for exactly two.
    SetMoney(99);
    Tap("Floor1/Body/Manager");
    const std::string name = game.TextOf("Stage/Name");
    Tap("Confirm");
    EXPECT_TRUE(game.Sees("dialog_no_money/Frame"));
    EXPECT_THAT(Managers(), testing::IsEmpty());
    Tap("dialog_no_money/Frame/Close");

    SetMoney(200);
    Tap("Confirm");
    const auto first = Floor(1).GetManager();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(game.TextOf("Card/Name"), name);

    Tap("Hire");
    Tap("Confirm");
    EXPECT_EQ(PlayerState::GetMoneyCount(), 0);
    EXPECT_EQ(Managers().size(), 2U);
    // Hiring from the list adds a manager without placing him, so the floor keeps its first one.
    EXPECT_EQ(Floor(1).GetManager(), first);
}

TEST_F(TradeDialogsTest, AManagerSellsForHalfHisPriceAndLeavesHisFloor) {
    SetMoney(100);
    Tap("Floor1/Body/Manager");
    Tap("Confirm");
    IManagersListCallback& workplace = Floor(1);
    // The sale is started through the callback that the list dialog reports to, with no tap on a
    // card.
    workplace.OnSellManagerClicked(*Find<ManagersListDialog>(), *Floor(1).GetWorkplace(), Floor(1).GetManager());
    game.Wait(0.4);
    EXPECT_EQ(game.TextOf("Confirm/Price"), "50");

    Tap("Confirm");
    EXPECT_EQ(PlayerState::GetMoneyCount(), 50);
    EXPECT_THAT(Managers(), testing::IsEmpty());
    // An id of 0 means that no manager is assigned.
    EXPECT_EQ(Floor(1).GetWorkplace()->ManagerId, 0);
    EXPECT_TRUE(game.Sees("Vacant"));
}

TEST_F(TradeDialogsTest, TheFloorDialogSellsOnlyToWhoeverCanPay) {
    const WorkplaceSetup& setup = City().GetLocationData().RobberySetup;
    std::vector<int> boughtSkins;
    // Returns whether the purchase went through, judged by the absence of the no-money dialog. The
    // back key then closes a refusal, so that it cannot cover the next attempt.
    const auto tryToBuy = [&](bool forDiamonds) {
        Dialogs().ShowOpenFloorDialog(setup, 2, 3, forDiamonds, 1,
                                      LoadConfig<WorkplacesPreviewSetup>("Config/Previews/City"),
                                      [&](int skin) { boughtSkins.push_back(skin); });
        Tap(forDiamonds ? "BuyForDiamonds" : "Frame/Buy");
        const bool refused = game.Sees("dialog_no_money/Frame");
        Dialogs().OnBackKey();
        return !refused;
    };
    // The balance covers the price in money exactly, while the attempt with diamonds must fail.
    SetMoney(GameBalance::GetWorkplacePrice(setup, 2));
    EXPECT_FALSE(tryToBuy(true));
    EXPECT_TRUE(tryToBuy(false));
    // A single entry shows that the refused attempt never reached the callback, and its value is
    // the skin passed to the dialog.
    EXPECT_THAT(boughtSkins, testing::ElementsAre(3));
}

TEST_F(TradeDialogsTest, TheVideoOfferCanBarPlayingForAnHourAfterASpeedUp) {
    Dialogs().ShowViewVideoDialog("SpeedUpVideoDialog_title", "SpeedUpVideoDialog_message", {}, {});
    game.Wait(0.4);
    auto& offer = *Find<ViewVideoDialogController>();
    // Both sides of the limit: 59 minutes after the last speed-up the button is still barred, and
    // at 60 it is free.
    for (const auto& [minutesAgo, playable] : {std::pair{59, false}, {60, true}}) {
        Context::DataHelper().SetLong("City_last_speed_up_time", UtcNow() - minutesAgo * TicksPerMinute);
        offer.UpdateProgress();
        EXPECT_EQ(offer.GetNode().Find("Positive")->Require<Button>().interactable, playable) << minutesAgo;
    }
}

} // namespace
} // namespace Vorsa
