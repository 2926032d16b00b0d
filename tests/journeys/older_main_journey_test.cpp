#include <filesystem>

#include "coloring/older/older_names.h"
#include "content/storage/image_data_manager.h"
#include "engine/application.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/preferences.h"
#include "support/older_main_fixture.h"

namespace {

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

// Saves the carried page as the older coloring screen does, under a new name only for a fresh page, and goes
// back to the main screen.
class SavingColoringScreen : public Component {
 public:
  static inline int saved = 0;

  void Start() override {
    auto& carrier = Scenes().Find(coloring::older::paintingSource)->Require<content::ImageDataManager>();
    if (carrier.fileName.empty()) {
      carrier.fileName = fmt::format("2401010000{:02}.jpg", ++saved);
      support::StoreWork(carrier.fileName, carrier.id);
    }
    Scenes().Load(coloring::older::mainScene);
  }
};

class OlderMainRoad : public support::OlderMainJourney {
 protected:
  void EnterWithColoring() {
    Enter();
    Scenes().Register(coloring::older::pageScene,
                      [](Object& scene) { scene.AddChild("screen").Add<SavingColoringScreen>(); });
  }
  void Color(std::string_view page) {
    Do(fmt::format("tap {}\nuntil scene coloringPaletteScene\nuntil scene MainScene\nwait 0.2", page));
  }
};

TEST_F(OlderMainRoad, ColorsTwoPagesApartContinuesStartsAgainAndDeletes) {
  EnterWithColoring();
  Do("tap colorToggleBtn\ntap category-sea");
  Color("page-happy-whale");
  const std::string whale = Preferences().GetString("happy-whale");
  ASSERT_FALSE(whale.empty());

  // A second page is saved apart and leaves the first untouched.
  Color("page-dancing-octopus");
  const std::string octopus = Preferences().GetString("dancing-octopus");
  EXPECT_NE(octopus, whale);
  EXPECT_EQ(Preferences().GetString("happy-whale"), whale);

  Do("tap galleryToggleBtn\nwait 0.2");
  EXPECT_EQ(WorkName(0), octopus);
  EXPECT_EQ(WorkName(1), whale);

  // Continuing keeps the name; starting again forgets it and saves anew.
  Do("tap work-1\ntap succeedBtn\nuntil scene coloringPaletteScene\nuntil scene MainScene\nwait 0.2");
  EXPECT_EQ(Preferences().GetString("happy-whale"), whale);
  Do("tap work-1\ntap resetBtn\nuntil scene coloringPaletteScene\nuntil scene MainScene\nwait 0.2");
  const std::string again = Preferences().GetString("happy-whale");
  EXPECT_NE(again, whale);
  EXPECT_TRUE(fs::exists(config.dataFolder / "_export" / ("Export-" + whale)));

  Do("tap galleryEditBtn\ntap work-0/delete\ntap alert-ok\nwait 0.2");
  EXPECT_EQ(WorkName(0), octopus);
  EXPECT_FALSE(Preferences().HasKey("happy-whale"));
  Do("tap galleryEditBtn\ntap work-0\nwait 0.3");
  EXPECT_TRUE(IsVisible("succeedBtn"));
}

TEST_F(OlderMainRoad, StartsOfflineRetriesAndQuitsOnTwoBackPresses) {
  Enter(true);
  EXPECT_TRUE(IsVisible("noInternetPanel"));
  Do("online\ntap retryBtn\nwait 0.2");
  EXPECT_FALSE(IsVisible("noInternetPanel"));
  Do("back\nwait 1\nback");
  EXPECT_TRUE(Application().IsQuitting());
}

}  // namespace
