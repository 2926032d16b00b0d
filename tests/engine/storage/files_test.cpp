/*
 * Checks how files are replaced, set aside and committed in groups, and how a data folder recovers
 * from a run that was cut short. A WriteFault or RenameFault acts for as long as it lives, so the
 * inner blocks limit its reach. Given a function, a WriteFault calls it during a write; the tests
 * use that moment to copy the folder, which gives the state a kill would have left. Taking a
 * DataFolderLock on the copy then plays the next start, which tidies up.
 */
#include "engine/storage/files.h"

#include <array>

#include "engine/core/startup_error.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/write_fault.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using namespace testing;

// The names come in no fixed order, so a test that expects several of them must not rely on one.
std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename());
  return names;
}

TEST(Files, AFailedWriteLeavesTheOldFileAndNothingElse) {
  const support::TempFolder folder;
  const auto file = folder / "new/deep/work";
  // Counts the writes from here on: "old" is the first and goes through, "new" is the second and
  // fails.
  const WriteFault fault(2);
  WriteFile(file, "old");
  EXPECT_THROW(WriteFile(file, "new"), std::system_error);
  EXPECT_EQ(ReadFile(file), "old");
  EXPECT_THAT(NamesIn(file.parent_path()), ElementsAre("work"));

  // The parent is a file here, so the folder for the new file cannot be made.
  EXPECT_THROW(WriteFile(file / "below-a-file", ""), std::system_error);
  WriteCacheFile(file, "");
  EXPECT_EQ(ReadFile(file), "");
  EXPECT_EQ(ReadPicture(file), nullptr);
  // An empty file reads as an empty text, but a folder, which cannot be read as a file, gives no
  // value.
  EXPECT_EQ(ReadFile(file.parent_path()), std::nullopt);
}

// Both rounds set aside a file of the same name, so the second must get a new name of its own or
// the first text would be lost.
TEST(Files, SettingAsideNeverOverwrites) {
  const support::TempFolder folder;
  for (const char* text : {"first", "second"}) {
    WriteFile(folder / "list", text);
    EXPECT_EQ(ReadFile(SetAside(folder / "list").value()), text);
  }
  EXPECT_EQ(SetAside(folder / "list"), std::nullopt);
  EXPECT_THAT(NamesIn(folder.Path()), SizeIs(2));
}

TEST(Files, NamesThatLeaveTheirFolderAreNotPlain) {
  using namespace std::string_literals;
  // The s suffix keeps the zero byte inside a\0b; as a plain literal the name would end after the
  // a and be a good one. The 300 letters are more than the 255 bytes common file systems allow.
  for (const std::string& name :
       {""s, "."s, ".."s, "../a"s, "/etc"s, "a\\b"s, "a\0b"s, std::string(300, 'a')}) {
    EXPECT_FALSE(IsPlainFileName(name)) << name;
  }
  EXPECT_TRUE(IsPlainFileName("그림..1.png"));
}

TEST(DataFolder, IsRefusedWhenTakenOrUnusable) {
  const support::TempFolder folder;
  const DataFolderLock first(folder / "data");
  EXPECT_THAT([&] { DataFolderLock(folder / "data"); },
              ThrowsMessage<StartupError>(HasSubstr("already running")));
  WriteFile(folder / "file", "");
  EXPECT_THAT([&] { DataFolderLock(folder / "file"); },
              ThrowsMessage<StartupError>(HasSubstr((folder / "file").string())));
}

TEST(DataFolder, IsClearedOfWhatAnInterruptedWriteLeft) {
  const support::TempFolder folder;
  const auto works = folder / "data/works";
  const auto atTheKill = folder / "copy";
  WriteFile(works / "work", "old");
  {
    // Copies the folder in the middle of the write. Returning false lets the write itself go on,
    // so only the copy is left in the interrupted state.
    const WriteFault snapshot([&](const auto&) {
      std::filesystem::copy(folder / "data", atTheKill, std::filesystem::copy_options::recursive);
      return false;
    });
    WriteFile(works / "work", "new");
  }
  // Makes sure that the copy was taken at the right moment: it holds the old file and the
  // unfinished new one beside it.
  ASSERT_THAT(NamesIn(atTheKill / "works"), SizeIs(2));
  const DataFolderLock lock(atTheKill);
  EXPECT_THAT(NamesIn(atTheKill / "works"), ElementsAre("work"));
  EXPECT_EQ(ReadFile(atTheKill / "works/work"), "old");
}

// A kill while pictures that belong together are put in place: before their note is written, all stay old;
// after it, between two of the renames, the next start puts the rest in place.
TEST(DataFolder, FinishesACommitThatAKillCutShort) {
  for (const bool noteWritten : {false, true}) {
    SCOPED_TRACE(noteWritten);
    const support::TempFolder folder;
    const auto data = folder / "data";
    const auto atTheKill = folder / "copy";
    for (const char* name : {"x/work", "y/work"}) WriteFile(data / name, "old");
    {
      // Both files are staged before the fault exists, so its function is first called when
      // CommitTogether writes the note. A second call would fail, since copy refuses files that
      // are already there.
      StagedFile first(data / "x/work", "new");
      StagedFile second(data / "y/work", "new");
      const WriteFault snapshot([&](const auto&) {
        std::filesystem::copy(data, atTheKill, std::filesystem::copy_options::recursive);
        return false;
      });
      const std::array files{&first, &second};
      CommitTogether(files, data);
    }
    // What the kill leaves: the note in place, if it got so far, and the first file too.
    if (noteWritten) {
      // The paths are gathered first and renamed afterwards, because changing a folder while it is
      // being walked leaves open what the iterator will see.
      std::vector<std::filesystem::path> unfinished;
      for (const auto& entry : std::filesystem::recursive_directory_iterator(atTheKill)) {
        if (entry.path().filename().string().starts_with(".unfinished-write-")) unfinished.push_back(entry);
      }
      for (const auto& path : unfinished) {
        // The unfinished file at the top is the note, the one in x the first picture. The one in y
        // keeps its name, so it is left for the lock to put in place.
        if (path.parent_path() == atTheKill) std::filesystem::rename(path, atTheKill / ".commit-1");
        if (path.parent_path() == atTheKill / "x") std::filesystem::rename(path, atTheKill / "x/work");
      }
    }
    const DataFolderLock lock(atTheKill);
    const std::string expected = noteWritten ? "new" : "old";
    EXPECT_EQ(ReadFile(atTheKill / "x/work"), expected);
    EXPECT_EQ(ReadFile(atTheKill / "y/work"), expected);
    EXPECT_THAT(NamesIn(atTheKill), UnorderedElementsAre(".lock", "x", "y"));
    EXPECT_THAT(NamesIn(atTheKill / "y"), ElementsAre("work"));
  }
}

// A file that cannot be put in place stops a commit, and those before it get their old files back, or none
// where there was none: nothing is left for the next start to finish.
TEST(DataFolder, ACommitThatAFailedRenameCutShortIsUndone) {
  // Each round fails at another point: at x nothing has been replaced yet, at y the old x must
  // come back, and at z y must vanish as well, since it had no old file.
  for (const char* failing : {"x/work", "y/work", "z/work"}) {
    SCOPED_TRACE(failing);
    const support::TempFolder folder;
    const auto data = folder / "data";
    for (const char* name : {"x/work", "z/work"}) WriteFile(data / name, "old");
    {
      StagedFile x(data / "x/work", "new");
      StagedFile y(data / "y/work", "new");
      StagedFile z(data / "z/work", "new");
      const RenameFault fault([&](const auto& path) { return path == data / failing; });
      const std::array files{&x, &y, &z};
      EXPECT_THROW(CommitTogether(files, data), std::system_error);
    }
    const auto expectOld = [&] {
      EXPECT_EQ(ReadFile(data / "x/work"), "old");
      EXPECT_FALSE(std::filesystem::exists(data / "y/work"));
      EXPECT_EQ(ReadFile(data / "z/work"), "old");
      EXPECT_THAT(NamesIn(data / "x"), ElementsAre("work"));
      EXPECT_THAT(NamesIn(data / "y"), IsEmpty());
    };
    // Checked once before the lock and once after it, which shows that the undoing was complete
    // and the next start changes nothing more.
    expectOld();
    EXPECT_THAT(NamesIn(data), UnorderedElementsAre("x", "y", "z"));
    const DataFolderLock lock(data);
    expectOld();
  }
}

// The note's lines are each wrong in their own way: a target above the data folder, a target in
// another folder than its source, a source with a leading slash, and a line without a tab. None
// may be carried out, and the note and both unfinished files are cleared away.
TEST(DataFolder, MovesNothingOutOfItByADamagedNote) {
  const support::TempFolder folder;
  const auto data = folder / "data";
  WriteFile(data / ".unfinished-write-1", "new");
  WriteFile(data / "x/.unfinished-write-2", "new");
  WriteFile(
      data / ".commit-1",
      ".unfinished-write-1\t../outside\nx/.unfinished-write-2\twork\n/.unfinished-write-1\tx/work\nbroken\n");
  const DataFolderLock lock(data);
  EXPECT_FALSE(std::filesystem::exists(folder / "outside"));
  EXPECT_THAT(NamesIn(data), UnorderedElementsAre(".lock", "x"));
  EXPECT_THAT(NamesIn(data / "x"), IsEmpty());
}

}  // namespace
}  // namespace engine
