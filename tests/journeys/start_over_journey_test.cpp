#include <fmt/format.h>

#include "content/storage/save_system.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "framework/app/coloring_parameters.h"
#include "scenes/coloring/coloring_screens.h"
#include "support/board_fixture.h"
#include "support/coloring_fixture.h"
#include "support/older_main_fixture.h"
#include "support/saved_works.h"

namespace {

using namespace engine;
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
    config.dataFolder = folder / road.name;
    EnterOn(road);
    Do(fmt::format("tap colorToggleBtn\ntap category-sea\ntap page-{}\nuntil scene {}", page, road.coloring));
    FillAndSave(road, "0.5 0.5");
    const std::string discarded = Preferences().GetString(page);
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

}  // namespace
