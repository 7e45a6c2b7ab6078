/*
 * Promises the player chests once, then offers them on the following UTC day. The strip of type
 * CHESTS triggers the promise, which saves a shown flag and the moment it was made. From then on,
 * a dialog count of zero makes the code compare the saved day with today and, if they are
 * adjacent, speak the offer. Three saved values carry the state, so the promise and the offer can
 * fall in different runs of the game.
 */
#include "story/hints/BossTutorialController.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "core/messages/Bundle.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/util/Now.h"
#include "engine/scene/Find.h"
#include "platform/Clock.h"
#include "story/StoryPrizes.h"
#include "story/comics/ComicsType.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

namespace Vorsa {

namespace {

constexpr char ShownKey[] = "BossTutorialController_boss_prize_tutorial_shown";
constexpr char DateKey[] = "BossTutorialController_boss_prize_tutorial_date";
constexpr char GivenKey[] = "BossTutorialController_boss_prize_tutorial_given";

} // namespace

void BossTutorialController::OnCreated() {
    SpeakerPanel::OnCreated();
    Messenger::AddListener(MessageKeys::ComicsShown, this, [this](const Bundle& message) {
        if (message.Get<ComicsType>(MessageKeys::ComicsTypeValue) == ComicsType::CHESTS) Announce();
    });
}

void BossTutorialController::OnStart() {
    if (auto* dialogs = Find<VorsaDialogsContainer>())
        dialogs->AddCountChangeListener(this, [this](int count) {
            // The listener hears other counts too; the offer waits for zero because the panel lies
            // beneath dialogs.
            if (count == 0) OfferPrizeIfDue();
        });
    GetNode().SetActive(false);
}

void BossTutorialController::Announce() {
    DataHelper& data = Context::DataHelper();
    if (data.GetLong(ShownKey) != 0) return;
    Say("boss_tutorial_prize_before_text");
    data.SetLong(ShownKey, 1);
    data.SetLong(DateKey, UtcNow());
}

void BossTutorialController::OfferPrizeIfDue() {
    DataHelper& data = Context::DataHelper();
    // Without the promise there is no saved date to compare with, so both flags are read first.
    if (data.GetLong(GivenKey) != 0 || data.GetLong(ShownKey) < 1) return;
    // Whole days are compared, not elapsed hours: a promise at 23:50 UTC falls due at 00:10,
    // twenty minutes later, since the day numbers differ by 1. On the same day the difference is
    // 0, and two days later it is 2, and both return here.
    if (UtcNow() / TicksPerDay - data.GetLong(DateKey) / TicksPerDay != 1) return;
    Say("boss_tutorial_prize_give_text", [] {
        // The given flag is set by the callback handed to the chest offer, not by speaking. If the
        // player puts the panel away, the flag stays 0 and the offer comes again when the count
        // next reaches zero that day.
        StoryPrizes::OfferChests("boss_tutorial_prize_dialog_title",
                                 [] { Context::DataHelper().SetLong(GivenKey, 1); });
    });
}

} // namespace Vorsa
