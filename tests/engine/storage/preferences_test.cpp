/*
 * Checks that preferences keep their values and types over launches, when they reach the disk, and
 * what happens if the disk is full or the store is damaged. Relaunch shows what an orderly end
 * keeps, while IntAfterKill shows what is on the disk at that moment.
 */
#include "engine/storage/preferences.h"

#include "engine/storage/files.h"
#include "engine/storage/write_fault.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using namespace std::string_literals;

class PreferencesTest : public support::EngineTest {
 protected:
  // What the next launch would read if the process were killed now.
  int IntAfterKill(std::string_view key) {
    // A second store opens a copy of the folder, so it sees only what has been committed and
    // leaves the running store alone. A key that was not committed reads as 0.
    const support::TempFolder copy;
    std::filesystem::copy(config.dataFolder, copy.Path());
    return PreferenceStore(copy.Path()).GetInt(key);
  }
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeAcrossLaunches) {
  Preferences().SetInt("int", -7);
  Preferences().SetFloat("float", 1);
  Preferences().SetString("it's", "12\0한"s);
  Preferences().SetString("empty", "");
  Preferences().SetInt("gone", 1);
  // Commits the values first, so that DeleteKey has to remove one that is already stored.
  Frames();
  Preferences().DeleteKey("gone");
  Relaunch();

  EXPECT_EQ(Preferences().GetInt("int"), -7);
  EXPECT_EQ(Preferences().GetFloat("float"), 1);
  // A value is found only under its own type: asking for the float as an int gives the fallback 5.
  EXPECT_EQ(Preferences().GetInt("float", 5), 5);
  EXPECT_EQ(Preferences().GetString("it's"), "12\0한"s);
  EXPECT_EQ(Preferences().GetString("empty", "fallback"), "");
  EXPECT_FALSE(Preferences().HasKey("gone"));
}

TEST_F(PreferencesTest, ChangesAreCommittedAtTheEndOfTheFrameOrBySaving) {
  Preferences().SetInt("key", 1);
  EXPECT_EQ(IntAfterKill("key"), 0);
  Frames();
  EXPECT_EQ(IntAfterKill("key"), 1);
  Preferences().SetInt("key", 2);
  Preferences().Save();
  EXPECT_EQ(IntAfterKill("key"), 2);
}

TEST_F(PreferencesTest, AFailedCommitIsTriedAgainUnlessItWasReverted) {
  const auto change = [] {
    Preferences().SetInt("kept", 2);
    Preferences().SetInt("reverted", 2);
  };
  {
    // Writes fail while this lives. The failed Save keeps kept at 1 in memory for a later try,
    // whereas SaveOrRevert takes back both of its changes: kept returns to 1 and reverted is gone.
    const WriteFault fullDisk;
    Preferences().SetInt("kept", 1);
    EXPECT_THROW(Preferences().Save(), std::runtime_error);
    EXPECT_THROW(Preferences().SaveOrRevert(change), std::runtime_error);
    Frames(3);
  }
  EXPECT_THAT(LogText(), testing::HasSubstr("No space left"));
  EXPECT_FALSE(Preferences().HasKey("reverted"));
  // Gives the store time to try again now that writing works.
  Wait(1);
  EXPECT_EQ(IntAfterKill("kept"), 1);
  EXPECT_EQ(IntAfterKill("reverted"), 0);
}

TEST_F(PreferencesTest, ADamagedStoreIsSetAsideAndTheAppStarts) {
  // About 20,000 characters, enough to spread the store over several pages, so that losing the
  // last 4096 bytes leaves others readable.
  for (int i = 0; i < 200; ++i) Preferences().SetString(std::to_string(i), std::string(100, 'x'));
  Quit();
  const auto file = config.dataFolder / PreferenceStore::fileName;
  const std::string sound = ReadFile(file).value();
  const std::string lastPageLost = sound.substr(0, sound.size() - 4096) + std::string(4096, '\xFF');

  for (const std::string& damaged : {std::string(5000, 'x'), sound.substr(0, 5000), lastPageLost}) {
    // The app from the round before must let go of the file before it is replaced.
    Quit();
    WriteFile(file, damaged);
    Relaunch();
    EXPECT_TRUE(Preferences().WasSetAside());
    Preferences().SetInt("new", 1);
    Relaunch();
    EXPECT_FALSE(Preferences().WasSetAside());
    EXPECT_EQ(Preferences().GetInt("new"), 1);
    EXPECT_TRUE(ReadFile(file.string() + ".damaged") == damaged);
    // Frees the name for the next round, which expects its own damaged file under it.
    std::filesystem::remove(file.string() + ".damaged");
  }
  EXPECT_TRUE(Preferences().HasKey("0")) << "what could still be read is kept";
}

}  // namespace
}  // namespace engine
