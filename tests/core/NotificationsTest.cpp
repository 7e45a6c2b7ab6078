/*
 * Moves a scripted clock and the focus by hand and checks where each notification is at every
 * step. The service holds timed notifications while the game has focus, hands them to the platform
 * when focus is lost and takes them back on return. Update then reports each one as delivered or
 * expired. The last test fixes the bytes of the file that keeps them.
 */
#include "core/notifications/NotificationService.h"
#include "platform/Desktop.h"
#include "platform/Files.h"
#include "platform/services/DesktopNotifications.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace Vorsa {
namespace {

using namespace std::literals;
using namespace testing;

class NotificationsTest : public Test {
protected:
    GameNotification DueIn(int64_t seconds) const {
        return {.Title = std::to_string(seconds), .DeliveryTime = clock.LocalTicks() + seconds * TicksPerSecond};
    }

    // Members are built in this order and destroyed in reverse, so the clock, desktop and platform
    // outlive the service that works with them.
    TempFolder folder;
    std::filesystem::path file = folder.Path() / "notifications.bin";
    ScriptedClock clock{UnixEpochTicks};
    Desktop desktop{true};
    DesktopNotifications platform{clock, desktop};
    NotificationService service{platform, clock, folder.Path()};
};

TEST_F(NotificationsTest, WaitForTheLossOfFocusAndOnlyMarkedOnesOutlastTheReturn) {
    EXPECT_THROW(service.SendNotification(DueIn(60)), std::logic_error);
    service.Initialize({});
    service.SendNotification(DueIn(60));
    service.SendNotification(DueIn(1));
    service.ScheduleNotification(DueIn(30)).Reschedule = true;
    EXPECT_THAT(platform.Scheduled(), IsEmpty());

    service.OnFocus(false);
    const auto badged = [](const char* title, int badge) {
        return AllOf(Field(&GameNotification::Title, title), Field(&GameNotification::BadgeNumber, badge));
    };
    // The order follows the delivery time, not the order of sending, and badges count up along it.
    // The one due in a second is not handed over.
    EXPECT_THAT(platform.Scheduled(), ElementsAre(badged("30", 1), badged("60", 2)));

    service.OnFocus(true);
    EXPECT_THAT(platform.Scheduled(), IsEmpty());
    service.OnFocus(false);
    // Only the notification marked Reschedule survived the return, and its badge is counted anew
    // from 1.
    EXPECT_THAT(platform.Scheduled(), ElementsAre(badged("30", 1)));

    clock.Advance(31);
    platform.Tick();
    EXPECT_EQ(platform.PollNotificationReceived().value().Title, "30");
    service.OnFocus(true);
    EXPECT_THAT(service.PendingNotifications(), IsEmpty());
}

TEST_F(NotificationsTest, EachEndsAsDeliveredOrAsExpired) {
    const Object listener;
    std::string heard;
    service.LocalNotificationDelivered.Add(&listener,
                                           [&](const auto& one) { heard += "got" + one.Notification.Title; });
    service.LocalNotificationExpired.Add(&listener, [&](const auto& one) { heard += "lost" + one.Notification.Title; });
    service.Initialize({});
    service.SendNotification({.Title = "Now"});
    // Focus is never lost here, so this one is still waiting when its time passes and counts as
    // lost, while the one without a delivery time is delivered.
    service.SendNotification(DueIn(60));

    clock.Advance(61);
    platform.Tick();
    service.Update();
    EXPECT_EQ(heard, "gotNowlost60");
    EXPECT_THAT(service.PendingNotifications(), IsEmpty());
}

TEST_F(NotificationsTest, TheFileHasItsLayoutAndEveryCutOfItGivesNothing) {
    const DefaultSerializer serializer(file);
    const GameNotification kept{
        .Id = 258, .Title = std::string(200, 't'), .Data = "d", .Group = "g", .DeliveryTime = 5};
    serializer.Serialize({&kept, 1});

    const std::string bytes = ReadWholeFile(file).value();
    // A version byte, a four-byte count, a byte telling that an Id follows, then 258 as 2 1 0 0,
    // lowest byte first. A text's length is stored seven bits at a time, with the top bit set
    // while more follow: 200 is 72 + 128, so C8 01. The s suffix keeps the zero bytes, which would
    // otherwise end the literal.
    EXPECT_EQ(bytes, "\1\1\0\0\0\1\2\1\0\0\xC8\1"s + kept.Title + "\0\0\1g\1d\0\5\0\0\0\0\0\0\0"s);
    EXPECT_THAT(serializer.Deserialize(), ElementsAre(kept));

    // The cuts fall before the version, inside the count, between the two bytes of the title's
    // length, inside the title and just before the last byte of the time.
    for (const size_t length : {size_t{0}, size_t{3}, size_t{11}, size_t{100}, bytes.size() - 1}) {
        ReplaceFile(file, bytes.substr(0, length));
        EXPECT_THAT(serializer.Deserialize(), IsEmpty()) << length;
    }
    // Claims 2147483647 entries and a text length that fills 35 bits; both must end in an empty
    // list.
    ReplaceFile(file, "\1\xFF\xFF\xFF\x7F\0\xFF\xFF\xFF\xFF\x7F"sv);
    EXPECT_THAT(serializer.Deserialize(), IsEmpty());

    ReplaceFile(file, "\0\1\0\0\0\0\1t\0\0\0\0\5\0\0\0\0\0\0\0"sv); // Version 0 has no data text.
    EXPECT_THAT(serializer.Deserialize(), ElementsAre(GameNotification{.Title = "t", .DeliveryTime = 5}));
}

} // namespace
} // namespace Vorsa
