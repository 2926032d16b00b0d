/*
 * Checks the older title scene in two ways. The shape test launches the engine once per screen
 * size and asks the video manager for its clip and loading canvas. The others run the whole app
 * with the older option on: Launch starts it, ReachesMain drives frames until the title gives way
 * to the main scene, and Cache and Count then look at the objects the title left behind. Two tests
 * visit the title twice in one launch, because those objects outlive the scene and must be
 * refilled rather than made anew.
 */
#include <fmt/format.h>

#include <chrono>

#include "coloring/older/older_names.h"
#include "content/cache/pmb_coloring_cache_system.h"
#include "engine/scene/object.h"
#include "engine/storage/preferences.h"
#include "framework/app/coloring_parameters.h"
#include "screens/startup/title_video_manager.h"
#include "support/content_server_fixture.h"

namespace screens {
namespace {

using namespace engine;
using namespace testing;
using content::older::PMBColoringCacheSystem;
namespace older = coloring::older;

class OlderTitleShape : public support::EngineTest {};

TEST_F(OlderTitleShape, ChoosesTheClipAndTheLoadingCanvasByTheScreensShape) {
  struct Row {
    IVec2 screen;
    int canvas;
    const char* clip;
  };
  // The odd sizes show that the nearest shape is taken, not an exact one: 470x1000 is 2.13 times
  // as tall as it is wide and goes with 720x1560 at 2.17, while 570x1000 at 1.75 goes with
  // 1080x1920 at 1.78.
  for (const Row& row : {Row{{720, 1560}, TitleVideoManager::tallestCanvas, "Portrait/720x1560"},
                         Row{{470, 1000}, TitleVideoManager::tallestCanvas, "Portrait/720x1560"},
                         Row{{1080, 1920}, TitleVideoManager::tallCanvas, "Portrait/1080x1920"},
                         Row{{570, 1000}, TitleVideoManager::tallCanvas, "Portrait/1080x1920"},
                         Row{{768, 1024}, TitleVideoManager::wideCanvas, "Portrait/768x1024"},
                         Row{{1024, 768}, TitleVideoManager::wideCanvas, "Landscape/768x1024"}}) {
    SCOPED_TRACE(fmt::format("{}x{}", row.screen.x, row.screen.y));
    config.screenSize = row.screen;
    Relaunch();
    EXPECT_EQ(TitleVideoManager::LoadingCanvasIndex(), row.canvas);
    TitleVideoManager title;
    EXPECT_EQ(title.GetVideoPath(), fmt::format("Title/Videos/{}", row.clip));
    EXPECT_EQ(title.isLandscape, row.screen.x > row.screen.y);
  }
}

// Base has to bring options, Relaunch and RunUntil, as Journey does. They are reached through
// this-> because names from a base that depends on a template parameter are not found otherwise.
template <class Base>
class OlderTitleOn : public Base {
 protected:
  OlderTitleOn() {
    this->options.older = true;
    this->options.firstScene = older::titleScene;
  }

  void Launch() {
    this->Relaunch();
    // A plain scene stands in for the main screen, which has tests of its own.
    Scenes().Register(older::mainScene, [](Object&) {});
  }

  [[nodiscard]] bool ReachesMain() {
    return this->RunUntil([] { return Scenes().CurrentName() == older::mainScene; });
  }
  // Only to be called once the title has made the object. It is looked up afresh each time, so no
  // reference is kept across a relaunch.
  static PMBColoringCacheSystem& Cache() {
    return Scenes().Find("PMBCCache")->Require<PMBColoringCacheSystem>();
  }
  static int Count(std::string_view name) {
    int count = 0;
    for (const Object& object : Scenes().Persistent().Children()) count += object.name == name ? 1 : 0;
    return count;
  }
};

using OlderTitle = OlderTitleOn<support::Journey>;

TEST_F(OlderTitle, FillsTheOlderCatalogueOnItsWayToTheMainScreen) {
  Launch();
  ASSERT_TRUE(RunUntil([] { return IsVisible("loadingText"); }));
  ASSERT_TRUE(ReachesMain());
  EXPECT_THAT(Cache().GetMainBannerCache(), Not(IsEmpty()));
  EXPECT_THAT(Cache().GetHomeCollectionCache(), Not(IsEmpty()));
  EXPECT_THAT(Cache().GetCategoryContentCache(), Not(IsEmpty()));
  EXPECT_FLOAT_EQ(Preferences().GetFloat(framework::ColoringParameters::SoundEffectVolume), 0.5f);
  EXPECT_FLOAT_EQ(Preferences().GetFloat(framework::ColoringParameters::BackgroundVolume), 0.5f);

  // One entry for each category, so both kinds of doubling show: sizes of {2, 1} would turn into
  // {4, 2} if pages piled up, or {2, 1, 2, 1} if categories did.
  const auto pagesOf = [] {
    std::vector<std::size_t> pages;
    for (const auto& category : Cache().GetCategoryContentCache())
      pages.push_back(category.categoryCacheList.size());
    return pages;
  };
  const auto pages = pagesOf();
  // Moves the volume off 0.5, so that the last check proves the second visit sets it again.
  Preferences().SetFloat(framework::ColoringParameters::SoundEffectVolume, 0.2f);
  Scenes().Load(older::titleScene);
  // RunUntil tests its condition before it runs a frame, so without this wait ReachesMain could
  // pass on the main scene left from the first visit.
  ASSERT_TRUE(RunUntil([] { return Scenes().CurrentName() == older::titleScene; }));
  ASSERT_TRUE(ReachesMain());
  EXPECT_EQ(Count("PMBCCache"), 1) << "a second visit makes neither object again";
  EXPECT_EQ(Count("AdManager"), 1);
  EXPECT_EQ(pagesOf(), pages) << "the library is filled again, not doubled";
  EXPECT_FLOAT_EQ(Preferences().GetFloat(framework::ColoringParameters::SoundEffectVolume), 0.5f);
}

TEST_F(OlderTitle, IsWhereTheIntroLeadsOnTheOlderRoad) {
  // Replaces only the first scene; the older option set by the constructor stays on, and it is
  // what this road depends on.
  options.firstScene = framework::ColoringParameters::IntroScene;
  Launch();
  Do("until visible ok_btn\ntap privacy/check_btn\ntap terms/check_btn\ntap terms_app/check_btn\ntap ok_btn");
  ASSERT_TRUE(RunUntil([] { return Scenes().CurrentName() == older::titleScene; }));
  EXPECT_TRUE(ReachesMain());
}

TEST_F(OlderTitle, OfflineItOpensTheMainScreenWithAnEmptyCatalogue) {
  Launch();
  Do("offline");
  ASSERT_TRUE(ReachesMain());
  EXPECT_THAT(Cache().GetMainBannerCache(), IsEmpty());
}

// Over the test server's catalogue.
using OlderTitleWithServer = OlderTitleOn<support::ContentServerJourney>;

TEST_F(OlderTitleWithServer, APictureHostThatNeverAnswersHoldsTheChildForAboutOneTimeOut) {
  // The start-up also waits two time-outs in all, and the later visit must fetch fifty pictures within them
  // on a busy machine.
  constexpr double timeout = 3;
  SetTimeout(timeout);
  // Many more pictures than are fetched at once, ahead of the categories' page lists.
  Ids banners;
  for (int i = 1; i <= 40; ++i) banners.push_back(fmt::format("b{}", i));
  PublishBanners("h1", banners);
  // Stalled after PublishBanners, which answers these same paths with pictures.
  for (const std::string& id : banners) server.Stall(fmt::format("/banner/{}.png", id));
  for (const char* picture :
       {"/home/c1.png", "/home/c2.png", "/icon/k1.png", "/icon/k2.png", "/icon/k1-pressed.png",
        "/icon/k2-pressed.png", "/k1/c1.png", "/k1/c2.png", "/k2/c2.png"}) {
    server.Stall(picture);
  }
  // 40 banners and 9 other pictures are stalled, 49 in all. Batches of eight would need seven
  // rounds of 3 seconds, or 21 seconds, against a limit of 9.
  const auto start = std::chrono::steady_clock::now();
  Launch();
  ASSERT_TRUE(ReachesMain());
  // Eight at a time, each eight waited out, they would take about seven.
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 3 * timeout);
  EXPECT_THAT(Cache().GetMainBannerCache(), IsEmpty());

  Publish();
  // Comes after Publish, which cuts the banners back to b1 and b2. The hash is h1 as before, so
  // the pictures missed the first time must be fetched although the list's hash has not changed.
  PublishBanners("h1", banners);
  Scenes().Load(older::titleScene);
  ASSERT_TRUE(RunUntil([] { return Scenes().CurrentName() == older::titleScene; }));
  ASSERT_TRUE(ReachesMain());
  EXPECT_EQ(Cache().GetMainBannerCache().size(), banners.size()) << "a later visit fetches them";
}

}  // namespace
}  // namespace screens
