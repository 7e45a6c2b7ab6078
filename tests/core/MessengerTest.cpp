/*
 * Registers listeners under a key, broadcasts a bundle and compares the text the listeners append
 * to a shared string with the expected calls. The fixture owns most listeners itself, so one call
 * can remove them all. Send clears the string first, so each result belongs to a single broadcast.
 * The last test reads stored pointers back from a bundle as related classes.
 */
#include "core/messages/Messenger.h"

#include "core/TestStore.h"
#include "engine/scene/PerRun.h"

#include <gmock/gmock.h>

namespace Vorsa {
namespace {

class MessengerTest : public testing::Test, public Object {
public:
    void A() { heard += 'A'; }
    void B() { heard += 'B'; }
    void WithBundle(const Bundle& bundle) { heard += std::to_string(bundle.Get<int>("n")); }

    std::string Send(Bundle bundle = {}) {
        heard.clear();
        Messenger::Broadcast("key", bundle);
        return heard;
    }

    RunScope run;
    std::string heard;
};

TEST_F(MessengerTest, RunsPlainListenersFirstAndRemovesTheLatestEqualOne) {
    Messenger::AddListener("key", this, &MessengerTest::WithBundle);
    for (const auto method : {&MessengerTest::A, &MessengerTest::B, &MessengerTest::A})
        Messenger::AddListener("key", this, method);
    // WithBundle was added first yet runs last, since listeners without a bundle go ahead of it.
    // The second Set replaces 1 by 7.
    EXPECT_EQ(Send(Bundle().Set("n", 1).Set("n", 7)), "ABA7");

    Messenger::RemoveListener("key", this, &MessengerTest::A);
    Messenger::RemoveListener("other", this, &MessengerTest::B);
    // Removing the first A instead of the latest would leave BA. A bundle without n reads as 0.
    EXPECT_EQ(Send(), "AB0");
    Messenger::RemoveListeners(this);
    EXPECT_EQ(Send(), "");
}

TEST_F(MessengerTest, AListUnderWayIgnoresChangesButNotTheEndOfAnOwner) {
    auto mortal = std::make_unique<Object>();
    Messenger::AddListener("key", this, [&] {
        // The first broadcast destroys the other owner here, before its listener's turn; the
        // second finds null and changes nothing.
        if (!std::exchange(mortal, nullptr)) return;
        Messenger::RemoveListener("key", this, &MessengerTest::A);
        Messenger::AddListener("key", this, &MessengerTest::B);
        Messenger::AddListener("key", this, &MessengerTest::WithBundle);
    });
    Messenger::AddListener("key", this, &MessengerTest::A);
    Messenger::AddListener("key", mortal.get(), [&] { heard += "dead"; });
    // The plain list is under way, so A still runs and B waits; the bundle list has not begun, so
    // WithBundle already takes part.
    EXPECT_EQ(Send(), "A0");
    EXPECT_EQ(Send(), "B0");
}

TEST_F(MessengerTest, AnErrorEndsTheBroadcastAndReachesTheSender) {
    Messenger::AddListener("key", this, [](Bundle& bundle) { bundle.Set("n", 4); });
    Messenger::AddListener("key", this, &MessengerTest::WithBundle);
    // n is held as an int, so asking for int64_t throws, and the last listener adds no second 4.
    Messenger::AddListener("key", this, [](const Bundle& bundle) { bundle.Get<int64_t>("n"); });
    Messenger::AddListener("key", this, &MessengerTest::WithBundle);
    EXPECT_THROW(Send(), std::logic_error);
    EXPECT_EQ(heard, "4");
}

TEST(Bundle, GivesARecordAsAnyOfItsClasses) {
    const auto burglar = std::make_shared<Burglar>();
    Bundle bundle;
    bundle.Set("crook", burglar).Set("nobody", std::shared_ptr<Crook>()).Set("name", "Nico");
    EXPECT_EQ(bundle.Get<std::shared_ptr<Crook>>("crook"), burglar);
    EXPECT_EQ(bundle.Get<std::shared_ptr<Burglar>>("nobody"), nullptr);
    EXPECT_THROW(bundle.Get<std::shared_ptr<Hideout>>("crook"), std::logic_error);
    EXPECT_EQ(bundle.Get<std::string>("name"), "Nico");
}

} // namespace
} // namespace Vorsa
