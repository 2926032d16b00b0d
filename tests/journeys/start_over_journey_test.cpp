#include <fmt/format.h>

#include "content/storage/save_system.h"
#include "content/storage/stored_string_array.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/write_fault.h"
#include "engine/ui/text.h"
#include "framework/app/coloring_parameters.h"
#include "scenes/coloring/coloring_screens.h"
#include "support/board_fixture.h"
#include "support/coloring_fixture.h"
#include "support/older_main_fixture.h"
#include "support/saved_works.h"

namespace {

using namespace engine;
using namespace testing;
using framework::ColoringParameters;

constexpr auto page = "happy-whale";
constexpr auto mandala = "240101000009.jpg";

// Damages the preference store of a data folder, so that the next start sets it aside.
void DamageStore(const std::filesystem::path& dataFolder) {
  const auto store = dataFolder / PreferenceStore::fileName;
  std::string scrambled = ReadFile(store).value();
  for (std::size_t i = 3; i < scrambled.size(); i += 7) scrambled[i] = static_cast<char>(i);
  WriteFile(store, scrambled);
}

// The same journey on either main screen.
struct Road {
  const char* name;
  bool older;
  const char* coloring;
  const char* mandalaColoring;
  const char* leaveCheck;
  const char* main;
};

constexpr Road roads[] = {
    {"newer", false, "ColoringTestScene", "ColoringTestScene", "goGalleryBtn", "TestMainScene"},
    {"older", true, "coloringPaletteScene", "coloringPaletteDefaultScene", "goMainBtn", "MainScene"},
};

class StartOver : public support::OlderMainJourney {
 protected:
  StartOver() { config.settings = R"({"adsEnabled": false})"; }

  void EnterOn(const Road& road) {
    options.older = road.older;
    if (road.older) {
      Enter();
      scenes::RegisterOlderColoringScreens();
    } else {
      options.firstScene = ColoringParameters::MainScene;
      Relaunch();
      Do("until scene TestMainScene");
    }
  }
  // Paints a cell of the open page and taps save while the disk fails as the rule says, and says yes to the
  // alert that the work was not saved.
  template <class Fault>
  void FailToSave(const Road& road, const char* cell, const WriteFault::Rule& rule) {
    Do(fmt::format("wait 1\ntap tool-bucket\ndot {}\nwait 1", cell));
    {
      const Fault fault(rule);
      Do("tap saveButton\nuntil visible alert-ok");
    }
    Do("tap alert-ok");
    EXPECT_EQ(CurrentScene(), road.coloring);
  }
  // Enters the road's main screen on a data folder of its own and opens the page from the library.
  void OpenThePage(const Road& road) {
    config.dataFolder = folder / road.name;
    EnterOn(road);
    Do(fmt::format("tap colorToggleBtn\ntap category-sea\ntap page-{}\nuntil scene {}", page, road.coloring));
  }
  // The same, then fills a cell, saves and goes back to the main screen, and gives the work's name.
  std::string SaveThePage(const Road& road) {
    OpenThePage(road);
    FillAndSave(road, "0.5 0.5");
    return Preferences().GetString(page);
  }
  // Fills a cell of the open page, saves, and goes back to the main screen.
  void FillAndSave(const Road& road, const char* cell) {
    Do(fmt::format(
        "wait 1\ntap tool-bucket\ndot {}\nwait 1\ntap saveButton\nuntil scene coloringCheckScene\nwait 0.5\n"
        "tap {}\nuntil scene {}\nwait 1",
        cell, road.leaveCheck, road.main));
  }
};

// After a start that set a damaged store aside, a page gets its newest work only, and a mandala whose paint
// went with a start-over is not listed.
TEST_F(StartOver, AWorkStartedOverNeverComesBackAndAPageGetsItsNewestWork) {
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    const std::string discarded = SaveThePage(road);
    Do(fmt::format("tap galleryToggleBtn\ntap work-0\ntap resetBtn\nuntil scene {}", road.coloring));
    FillAndSave(road, "0.1 0.9");
    const std::string newest = Preferences().GetString(page);
    ASSERT_NE(newest, discarded);
    support::StoreWork(mandala, "");
    Do(fmt::format(
        "tap homeToggleBtn\ntap galleryToggleBtn\ntap work-1\ntap resetBtn\nuntil scene {}\nwait 1",
        road.mandalaColoring));
    Quit();
    DamageStore(config.dataFolder);

    EnterOn(road);
    ASSERT_TRUE(Preferences().WasSetAside());
    Do("tap galleryToggleBtn\nwait 0.5");
    EXPECT_TRUE(IsVisible("work-0"));
    EXPECT_FALSE(IsVisible("work-1")) << "neither the discarded page nor the mandala without its paint";
    EXPECT_EQ(Preferences().GetString(page), newest);
    Do(fmt::format("tap work-0\ntap succeedBtn\nuntil scene {}\nwait 1", road.coloring));
    const auto saved = content::SaveSystem::Instance().GetColoringSavedCoverTexture(newest);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(support::SamePixels(support::PaintLayerOnScreen(), *saved));
  }
}

// The files of the saved works and of their pages, with what is left of writes that did not finish.
std::vector<std::string> WorkFiles(const std::filesystem::path& dataFolder) {
  std::vector<std::string> files;
  for (const char* place : {"_export", "_thumbnail", "_saved", "_line", "_JsonFiles"}) {
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder / place, missing))
      files.push_back(entry.path().filename());
  }
  std::ranges::sort(files);
  return files;
}

// A save whose paint layer cannot be put in place leaves the work as it was, in every place the child sees it
// and on disk, also after the next start; deleted, it stays deleted.
TEST_F(StartOver, ASaveThatCannotPutItsPicturesInPlaceLeavesTheWorkWhole) {
  using content::SaveSystem;
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    const std::string name = SaveThePage(road);
    const auto thumbnail = SaveSystem::Instance().GetStoredThumbnailTexture(name);
    const auto layer = SaveSystem::Instance().GetColoringSavedCoverTexture(name);
    const auto files = WorkFiles(config.dataFolder);

    Do(fmt::format("tap galleryToggleBtn\ntap work-0\ntap succeedBtn\nuntil scene {}", road.coloring));
    FailToSave<RenameFault>(road, "0.1 0.9",
                            [](const auto& path) { return path.filename().string().starts_with("Saved-"); });
    EXPECT_EQ(WorkFiles(config.dataFolder), files);
    EXPECT_TRUE(support::SamePixels(*SaveSystem::Instance().GetStoredThumbnailTexture(name), *thumbnail));
    EXPECT_TRUE(support::SamePixels(*SaveSystem::Instance().GetColoringSavedCoverTexture(name), *layer));

    Do(
        fmt::format("tap homeButton\nuntil scene {}\ntap galleryToggleBtn\ntap work-0\ntap succeedBtn\n"
                    "until scene {}\nwait 1",
                    road.main, road.coloring));
    EXPECT_TRUE(support::SamePixels(support::PaintLayerOnScreen(), *layer));
    Do(
        fmt::format("tap homeButton\nuntil scene {}\ntap galleryToggleBtn\ntap galleryEditBtn\n"
                    "tap work-0/delete\ntap alert-ok\nwait 0.5",
                    road.main));
    EnterOn(road);
    Do("tap galleryToggleBtn\nwait 0.5");
    EXPECT_FALSE(IsVisible("work-0"));
    EXPECT_FALSE(SaveSystem::Instance().IsCoverMandalaTexture(name));
    EXPECT_EQ(SaveSystem::Instance().GetStoredThumbnailTexture(name), nullptr);
  }
}

// A first save whose listing the disk refuses takes its pictures and its page's name away again, and the next
// try has the room.
TEST_F(StartOver, AFailedFirstSaveLeavesNothingOnDisk) {
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    OpenThePage(road);
    const auto before = WorkFiles(config.dataFolder);
    FailToSave<WriteFault>(road, "0.5 0.5",
                           [](const auto& path) { return path.filename() == PreferenceStore::fileName; });
    EXPECT_EQ(WorkFiles(config.dataFolder), before);
    EXPECT_THAT(content::StoredStringArray::Read(ColoringParameters::SavedFileNameParameter), IsEmpty());
    Do("tap saveButton\nuntil scene coloringCheckScene");
    EXPECT_THAT(content::StoredStringArray::Read(ColoringParameters::SavedFileNameParameter), SizeIs(1));
  }
}

// The check screen's gallery button leads to the gallery, whichever panel the main screen showed last.
TEST_F(StartOver, TheCheckScreenOpensTheGalleryOnEitherMainScreen) {
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    OpenThePage(road);
    Do(fmt::format(
        "wait 1\ntap saveButton\nuntil scene coloringCheckScene\ntap goGalleryBtn\nuntil scene {}\nwait 1",
        road.main));
    EXPECT_TRUE(IsVisible("work-0"));
    EXPECT_FALSE(IsVisible("category-sea"));
  }
}

// Without the page's drawing stored and without the network, starting over cannot open the page: the work
// stays saved and listed until the fresh page opens.
TEST_F(StartOver, AWorkIsForgottenOnlyOnceTheFreshPageOpens) {
  using content::SaveSystem;
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    const std::string name = SaveThePage(road);
    ASSERT_FALSE(name.empty());
    SaveSystem::RemoveSVGIn(SaveSystem::CATEGORYSVG_SAVE_FOLDER(), page);
    SaveSystem::RemoveSVGIn(SaveSystem::OlderSVGFolder(), page);

    Do("offline\ntap galleryToggleBtn\ntap work-0\ntap resetBtn\nuntil visible toast");
    EXPECT_EQ(Visible("toast-text").Require<Text>().text,
              "The picture couldn't be fetched. Please try again.");
    EXPECT_EQ(CurrentScene(), road.main);
    EXPECT_EQ(Preferences().GetString(page), name);
    EXPECT_EQ(Preferences().GetString(name), page);
    EXPECT_EQ(content::StoredStringArray::Read(ColoringParameters::SavedFileNameParameter),
              std::vector{name});
    EXPECT_TRUE(SaveSystem::Instance().IsCoverMandalaTexture(name));

    // The dialog of the older screen stays open for another try; the newer panel has closed.
    Do(fmt::format("online\nuntil hidden toast\n{}tap resetBtn\nuntil scene {}",
                   IsVisible("resetBtn") ? "" : "tap work-0\n", road.coloring));
    EXPECT_FALSE(Preferences().HasKey(page));
    EXPECT_FALSE(Preferences().HasKey(name));
    EXPECT_THAT(content::StoredStringArray::Read(ColoringParameters::SavedFileNameParameter), IsEmpty());
  }
}

}  // namespace
