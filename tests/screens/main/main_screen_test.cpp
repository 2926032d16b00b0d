#include "content/storage/coloring_cache_data_store_manager.h"
#include "content/storage/save_system.h"
#include "content/storage/stored_string_array.h"
#include "engine/storage/preferences.h"
#include "engine/ui/selectable.h"
#include "engine/web/web.h"
#include "framework/app/coloring_parameters.h"
#include "framework/services/app_folder.h"
#include "screens/main/gallery_tab.h"
#include "screens/main/home_tab.h"
#include "support/engine_fixture.h"
#include "support/saved_works.h"

namespace screens {
namespace {

using namespace engine;
using namespace testing;
using content::StoredStringArray;
using framework::ColoringParameters;
using support::StoreWork;

// The app at its main screen, over the bundled catalogue, with a coloring scene that only takes the page.
class MainScreen : public support::Journey {
 protected:
  void Launch(std::string_view firstScene = ColoringParameters::MainScene) {
    options.firstScene = firstScene;
    Relaunch();
    Scenes().Register(ColoringParameters::ColoringScene, [](Object&) {});
  }

  void Enter() {
    Launch();
    Do("until scene TestMainScene");
  }

  static std::string WorkName(int index) {
    return Visible(fmt::format("work-{}", index)).Require<GalleryContentPooledObject>().GetStoredFileName();
  }
};

TEST_F(MainScreen, AFirstLaunchAsksForAllThreeTermsThenReachesHome) {
  Launch(ColoringParameters::IntroScene);
  Do("until visible ok_btn\ntap privacy/check_btn\ntap terms/check_btn\ntap terms_app/check_btn\n"
     "tap terms/check_btn");
  EXPECT_FALSE(Visible("ok_btn").Require<Button>().interactable);
  Do("tap terms/check_btn");
  EXPECT_TRUE(Visible("ok_btn").Require<Button>().interactable);
  Do("tap ok_btn\nuntil scene TestMainScene");
  EXPECT_EQ(Preferences().GetInt("policy_agree"), 1);
  EXPECT_TRUE(IsVisible("page-pomberry-balloons"));
  EXPECT_EQ(Preferences().GetInt(ColoringParameters::IsStartApplication), 1);
}

TEST_F(MainScreen, TheLibraryShowsTheFirstCategoryAndFiltersWithoutDuplicates) {
  Enter();
  Do("tap colorToggleBtn\nwait 0.5");
  EXPECT_EQ(content::ColoringCacheDataStoreManager::Instance().selectedCategoryID, "all");
  EXPECT_EQ(CountVisible("page-", "pageGrid"), 30);
  Do("tap category-sea\nwait 0.5");
  EXPECT_TRUE(IsVisible("page-happy-whale"));
  EXPECT_FALSE(IsVisible("page-little-lion"));
  const int seaPages = CountVisible("page-", "pageGrid");
  Do("tap galleryToggleBtn\ntap colorToggleBtn\nwait 0.5");
  EXPECT_EQ(CountVisible("page-", "pageGrid"), seaPages);
  EXPECT_EQ(CountVisible("category-", "filterBar"), 6);
  EXPECT_FALSE(IsVisible("loading"));
}

TEST_F(MainScreen, ACategoryBannerOpensTheLibraryAndLeavesHomeAsTheTab) {
  Enter();
  Do("drag 900 500 200 500\nwait 1\ntap banner-under-the-sea-en\nwait 0.5");
  EXPECT_TRUE(IsVisible("page-happy-whale"));
  EXPECT_FALSE(IsVisible("page-little-lion"));
  EXPECT_TRUE(Visible("homeToggleBtn").Require<Toggle>().IsOn());
  EXPECT_EQ(*ColoringParameters::panelTypeBefore, framework::PanelType::HOME);
  Do("tap homeToggleBtn");
  EXPECT_TRUE(IsVisible("page-pomberry-balloons"));
}

TEST_F(MainScreen, TheGalleryListsPagesNewestFirstThenMandalasAndDeletes) {
  Launch();
  StoreWork("240101000001.jpg", "little-lion");
  StoreWork("240101000002.jpg", "happy-whale");
  StoreWork("240101000003.jpg", "");
  StoreWork("240101000004.jpg", "");
  StoreWork("240101000005.jpg", "space-rocket", false);
  Do("until scene TestMainScene\ntap galleryToggleBtn");
  EXPECT_THAT((std::vector{WorkName(0), WorkName(1), WorkName(2), WorkName(3)}),
              ElementsAre("240101000002.jpg", "240101000001.jpg", "240101000004.jpg", "240101000003.jpg"));
  EXPECT_FALSE(IsVisible("work-4"));
  EXPECT_FALSE(IsVisible("work-0/delete"));

  // An item taken again from the pool takes the present edit mode.
  Do("tap galleryEditBtn\ntap homeToggleBtn\ntap galleryToggleBtn");
  EXPECT_TRUE(IsVisible("work-3/delete"));
  Do("tap work-0/delete\ntap alert-cancel");
  EXPECT_EQ(WorkName(0), "240101000002.jpg");
  Do("tap work-0/delete\ntap alert-ok");
  EXPECT_EQ(WorkName(0), "240101000001.jpg");
  EXPECT_EQ(Preferences().GetString("happy-whale"), "");
  EXPECT_TRUE(*ColoringParameters::isNeedRefreshHome);
  for (int i = 0; i < 3; ++i) Do("tap work-0/delete\ntap alert-ok");
  EXPECT_TRUE(IsVisible("galleryIntroText"));
  EXPECT_FALSE(IsVisible("galleryEditBtn"));
}

TEST_F(MainScreen, ASavedPageOpensTheFinishedPanelAndStartingAgainForgetsIt) {
  Launch();
  // Its thumbnail is gone, so the home shows the server's picture.
  StoreWork("240101000001.jpg", "pomberry-balloons", false);
  Do("until scene TestMainScene");
  const auto& button = Visible("page-pomberry-balloons").Require<HomeContentButtonManager>();
  EXPECT_TRUE(button.isSucceed);
  EXPECT_EQ(button.thumbnail, button.contentCache->Thumbnail());
  Do("tap page-pomberry-balloons");
  EXPECT_TRUE(IsVisible("succeedDrawPanel"));
  Do("tap resetBtn\nuntil scene ColoringTestScene");
  EXPECT_EQ(Preferences().GetString("pomberry-balloons"), "");
  EXPECT_THAT(StoredStringArray::Read(ColoringParameters::SavedFileNameParameter), IsEmpty());
  EXPECT_EQ(content::ColoringCacheDataStoreManager::Instance().coloringContentCache->id, "pomberry-balloons");
  EXPECT_FALSE(*ColoringParameters::isMandala);
}

TEST_F(MainScreen, AnOfflineStartShowsTheNoInternetPanelUntilTheNetworkIsBack) {
  // An earlier launch stored the version file, so the patch step does not say that it cannot connect.
  Enter();
  ASSERT_TRUE(RunUntil([] { return std::filesystem::exists(framework::AppFolder() / "version_data.json"); }));
  Launch();
  Web().SetOffline(true);
  Do("until scene TestMainScene\ntap retryBtn\nwait 0.5");
  EXPECT_EQ(Scenes().CurrentName(), "TestMainScene");
  EXPECT_TRUE(IsVisible("noInternetPanel"));
  Do("online\ntap retryBtn\nuntil scene IntroScene");
}

}  // namespace
}  // namespace screens
