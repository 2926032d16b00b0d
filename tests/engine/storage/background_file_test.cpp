/*
 * Checks that a BackgroundFile gives its latest change back at once, while the file on disk has
 * caught up only after a frame or after the app has quit.
 */
#include "engine/storage/background_file.h"

#include "engine/storage/files.h"
#include "engine/storage/write_fault.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using BackgroundFileTest = support::EngineTest;

TEST_F(BackgroundFileTest, TheLastChangeIsSeenAtOnceAndOutlivesTheRun) {
  BackgroundFile file(folder / "notes/count");
  for (int count = 1; count <= 500; ++count) {
    file.Remove();
    ASSERT_EQ(file.Read(), std::nullopt);
    file.Write(std::to_string(count));
    ASSERT_EQ(file.Read(), std::to_string(count));
  }
  Quit();
  EXPECT_EQ(ReadFile(file.Path()), "500");
}

TEST_F(BackgroundFileTest, AFailedWriteLeavesTheOldFileAndDoesNotBlockTheNext) {
  BackgroundFile file(folder / "note");
  // Makes the second write fail: a is stored, b is lost and leaves a on the disk, c is stored
  // again.
  const WriteFault fault(2);
  for (const auto& [written, stored] : {std::pair{"a", "a"}, {"b", "a"}, {"c", "c"}}) {
    file.Write(written);
    Frames();
    EXPECT_EQ(ReadFile(file.Path()), stored);
  }
}

}  // namespace
}  // namespace engine
