#include <filesystem>
#include <ranges>

#include "coloring/older/older_names.h"
#include "content/storage/image_data_manager.h"
#include "engine/application.h"
#include "engine/media/audio_source.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/preferences.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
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

// Offline, the no-internet panel leaves the tabs within reach and the back key its rule, both after an
// offline start and after going offline.
TEST_F(OlderMainRoad, OfflineTheTabsStayWithinReachAndTwoBackPressesQuit) {
  for (const bool offlineStart : {true, false}) {
    SCOPED_TRACE(offlineStart ? "offline start" : "gone offline");
    Enter(offlineStart);
    if (!offlineStart) Do("offline");
    ExpectTheOfflinePanelOverOnlyWhatNeedsTheNetwork();
    Do("back\nwait 1\nback");
    EXPECT_TRUE(Application().IsQuitting());
  }
}

// The tune goes on playing through a coloring screen, from one source, at the volume the sliders give it.
TEST_F(OlderMainRoad, KeepsOneTuneAndTheVolumesOfTheMyPage) {
  EnterWithColoring();
  Do("tap colorToggleBtn\ntap category-sea");
  Preferences().SetFloat("bg_volume", 0.5f);
  Preferences().SetFloat("soundeffects_volume", 0.5f);
  // A my page never shown leaves the volumes alone.
  Color("page-dancing-octopus");
  EXPECT_FLOAT_EQ(Preferences().GetFloat("bg_volume"), 0.5f);
  Do("tap mypageToggleBtn\nwait 0.2");
  auto* effects = Scenes().Find("soundVolumeSlider")->Get<Slider>();
  EXPECT_FLOAT_EQ(effects->Value(), 0.5f);
  effects->SetValue(0.2f);
  Scenes().Find("bgVolumeSlider")->Require<Slider>().SetValue(0.8f);
  EXPECT_FLOAT_EQ(Preferences().GetFloat("soundeffects_volume"), 0.2f);
  EXPECT_FLOAT_EQ(Scenes().FindWithTag("soundMusic")->Require<AudioSource>().volume, 0.2f);
  // The music volume is kept once the page is left.
  EXPECT_FLOAT_EQ(Preferences().GetFloat("bg_volume"), 0.5f);

  Do("tap colorToggleBtn\ntap category-sea");
  Color("page-happy-whale");
  EXPECT_FLOAT_EQ(Preferences().GetFloat("bg_volume"), 0.8f);
  const std::string tree = Do("tree");
  EXPECT_EQ(std::ranges::distance(std::views::split(tree, std::string_view("bgMusic"))) - 1, 1) << tree;
  EXPECT_TRUE(Scenes().FindWithTag("bgMusic")->Require<AudioSource>().IsPlaying());
}

// Pomberry's word on the home puts itself away at a touch, and with it the marker over the library tab.
TEST_F(OlderMainRoad, TheHomeGuideGoesAtATouchAndTheLibraryGoesBackToItsTop) {
  Enter();
  EXPECT_TRUE(IsVisible("homeGuide"));
  EXPECT_TRUE(IsVisible("tabbar/guide"));
  Do("tap homeGuide\nwait 0.2");
  EXPECT_FALSE(IsVisible("homeGuide"));
  EXPECT_FALSE(IsVisible("tabbar/guide"));

  Do("tap colorToggleBtn\nwait 0.2\ndrag 540 1500 540 300\nwait 1");
  auto& grid = Scenes().Find("pageGrid")->Require<ScrollView>();
  ASSERT_GT(grid.Offset(), 100);
  Do("tap ResetGridPosBtn\nwait 0.2");
  EXPECT_EQ(grid.Offset(), 0);
}

}  // namespace
