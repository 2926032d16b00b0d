/*
 * Checks what the device layer keeps on disk: album pictures, analytics lines, the unique id and
 * reminders. Tests relaunch the app to see what outlives a restart, and pin the calendar where a
 * date or due time matters.
 */
#include <fmt/format.h>

#include "device/analytics.h"
#include "device/facts.h"
#include "device/photo_album.h"
#include "device/reminders.h"
#include "engine/storage/files.h"
#include "support/engine_fixture.h"

namespace device {
namespace {

using namespace engine;
using namespace std::chrono;
using namespace testing;

using DeviceRecords = support::EngineTest;

TEST_F(DeviceRecords, TheAlbumNeverOverwritesAndStaysInItsFolder) {
  const auto album = folder / "data/Pictures/Album";
  EXPECT_EQ(SaveToAlbum("first", "Album", "cat.jpg"), album / "cat.jpg");
  EXPECT_EQ(SaveToAlbum("second", "Album", "cat.jpg"), album / "cat (2).jpg");
  EXPECT_EQ(ReadFile(album / "cat.jpg"), "first");
  // A name that would climb out of the album is refused, not cleaned up.
  EXPECT_EQ(SaveToAlbum("third", "Album", "../cat.jpg"), std::nullopt);

  // The album folder now points at an existing file, so no folder can be made there and saving
  // must report failure.
  config.settings = fmt::format(R"({{"albumDir": "{}"}})", (album / "cat.jpg").string());
  Relaunch();
  EXPECT_EQ(SaveToAlbum("under a file", "Album", "cat.jpg"), std::nullopt);
}

TEST_F(DeviceRecords, AnalyticsEventsAreLinesInAFileOfBoundedSize) {
  config.calendar = {sys_days(2024y / 3 / 5) + 10h};
  Relaunch();
  Analytics().LogEvent("tap", {{"type", "a\n\"b\""}, {"count", 3}});
  EXPECT_EQ(ReadFile(AnalyticsService::File()),
            R"({"time":"2024-03-05 10:00:00","event":"tap","parameters":{"type":"a\n\"b\"","count":3}})"
            "\n");

  // Over 1,000,000 characters are logged in all, and the file must still end within its limit.
  for (int i = 0; i < 100; ++i) Analytics().LogEvent("long", {{"text", std::string(10'000, 'x')}});
  EXPECT_LE(file_size(AnalyticsService::File()), AnalyticsService::sizeLimit);
}

TEST_F(DeviceRecords, TheIdLastsAsLongAsTheDataFolder) {
  const std::string id = UniqueId();
  Relaunch();
  EXPECT_EQ(UniqueId(), id);
  config.dataFolder = folder / "other";
  Relaunch();
  EXPECT_NE(UniqueId(), id);
}

TEST_F(DeviceRecords, AReminderShowsOnceWhenDueOrAtTheNextStart) {
  // Starts the app the given number of hours after midnight on 5 March 2024.
  const auto launch = [this](hours later) {
    config.calendar = {sys_days(2024y / 3 / 5) + later, 9h};
    Relaunch();
    StartReminders();
    Frames();
  };
  launch(0h);
  ScheduleReminder({{"", "App", "soon"}, Time().LocalNow() + 20s});
  ScheduleReminder({{"", "App", "tomorrow"}, Time().LocalNow() + 24h});
  // The first reminder is due at 20 s: nothing at 15 s, shown by 30 s.
  Wait(15);
  EXPECT_THAT(Desktop().TakeRequests(), IsEmpty());
  Wait(15);
  EXPECT_THAT(Desktop().TakeRequests(), ElementsAre("reminder App | soon"));

  // The second fell due at 24 h, while the app was closed, so the start at 30 h delivers it and
  // the one at 31 h must not repeat it.
  launch(30h);
  EXPECT_THAT(Desktop().TakeRequests(), ElementsAre("reminder App | tomorrow"));
  launch(31h);
  EXPECT_THAT(Desktop().TakeRequests(), IsEmpty());
}

}  // namespace
}  // namespace device
