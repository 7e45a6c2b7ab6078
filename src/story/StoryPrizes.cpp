/*
 * Describes the story's prizes and hands them over, either through the prize dialog or straight
 * into the player's stock. The offers share one dialog call; for bonuses and chests, collecting
 * first runs the caller's action and then draws attention to the place where the goods are used.
 * The grants must match the offers in content, so that both ways pay the same.
 */
#include "story/StoryPrizes.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "economy/prizes/ChestUtils.h"
#include "economy/records/Bonus.h"
#include "economy/setup/BonusesSetup.h"
#include "engine/scene/Find.h"
#include "engine/ui/Button.h"
#include "progression/prizes/PrizeItem.h"
#include "story/pointers/TutorialViewUI.h"
#include "ui/dialogs/VorsaDialogsContainer.h"
#include "ui/motion/YoYoEffect.h"

namespace Vorsa::StoryPrizes {

namespace {

// Read by both OfferBonuses and GrantBonuses, so a change here keeps the two in step.
constexpr int ScientistBonuses[] = {0, 1, 2};

void Offer(const std::string& titleKey, const PrizeItem& prize, std::function<void()> onCollected) {
    VorsaDialogsContainer::Current().ShowGetPrizeDialog(titleKey, "ok", prize, std::move(onCollected), true);
}

void BounceUntilPressed(const char* tag) {
    Node* button = FindWithTag(tag);
    // A missing node or effect only costs the nudge; the prize does not depend on it.
    if (auto* effect = button ? button->Get<YoYoEffect>() : nullptr) {
        effect->SetEnabled(true);
        effect->DisableByClick();
    }
}

void TapUntilPressed(const char* tag) {
    Node* button = FindWithTag(tag);
    if (auto* hand = button ? button->GetInChildren<TutorialViewUI>() : nullptr) {
        hand->SetupClickHand();
        // Registered in the hand's name, not the button's, as the hand is what the action touches.
        // The button itself is required once a hand has been found.
        button->Require<Button>().Clicked.Add(hand, [hand] { hand->GetNode().SetActive(false); });
    }
}

} // namespace

void OfferBonuses(std::function<void()> onCollected) {
    const PrizeItem prize{.BonusNumbers = {std::begin(ScientistBonuses), std::end(ScientistBonuses)},
                          .BonusesCount = 1,
                          .DurationDivider = 1};
    Offer("Comics8_speed_up_unlock_prize_title", prize, [onCollected = std::move(onCollected)] {
        // Must not be empty, as calling an empty std::function throws. It runs before the nudges
        // look up their tags, so they search the scene as the action leaves it.
        onCollected();
        BounceUntilPressed("ShopButton");
        TapUntilPressed("bonusTarget");
    });
}

void OfferChests(const std::string& titleKey, std::function<void()> onCollected) {
    Offer(titleKey, {.BronzeChestsCount = 1, .GoldChestsCount = 1, .PlatinumChestsCount = 1},
          [onCollected = std::move(onCollected)] {
              onCollected();
              BounceUntilPressed("chestTarget");
          });
}

void OfferTenthStreetPrize() {
    // No action follows the collecting here, so an empty function goes straight to the dialog
    // instead of being wrapped and called.
    Offer("Comics10_village_10th_street_prize_title",
          {.DiamondsCount = 20,
           .BonusNumbers = {0, 5, 3},
           .BonusesCount = 1,
           .DurationDivider = 1,
           .Image = "get_bonus_2"},
          {});
}

void GrantBonuses(const BonusesSetup& catalogue) {
    // The numbers are keys into the catalogue, which must hold 0, 1 and 2; a new Bonus is built
    // from each record.
    for (int number : ScientistBonuses)
        Context::DataHelper().Set(std::make_shared<Bonus>(catalogue.BonusesData.at(number)));
}

void GrantChests() {
    // One of each type, the same three that OfferChests puts in its dialog.
    for (ChestType type : {ChestType::BRONZE, ChestType::GOLD, ChestType::PLATINUM}) ChestUtils::AddChests(type, 1);
}

} // namespace Vorsa::StoryPrizes
