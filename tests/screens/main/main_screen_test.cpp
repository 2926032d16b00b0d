/*
 * Plays the app from launch to the main screen over the bundled catalogue and walks through its
 * tabs: home, library, gallery and account page. A test launches the app, may store finished works
 * or change preferences, and then runs a script of taps and waits with Do. What the taps did is
 * read from the visible objects, from the preferences and from the statics that the scenes share.
 * A relaunch keeps the data folder, which is how tests look at what outlives a run.
 */
#include <fstream>

#include "content/storage/coloring_cache_data_store_manager.h"
#include "content/storage/save_system.h"
#include "content/storage/stored_string_array.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/layout.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/web/web.h"
#include "framework/app/coloring_parameters.h"
#include "framework/services/app_folder.h"
#include "screens/main/gallery_tab.h"
#include "screens/main/home_tab.h"
#include "screens/main/mypage_tab.h"
#include "screens/main/tabbar_manager.h"
#include "support/board_fixture.h"
#include "support/coloring_fixture.h"
#include "support/engine_fixture.h"
#include "support/saved_works.h"
#include "support/sound_record.h"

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
  void Launch(std::string_view firstScene = ColoringParameters::MainScene, bool realColoring = false) {
    options.firstScene = firstScene;
    Relaunch();
    // An empty scene takes the place of the coloring scene, so a test can check that it was
    // reached without a board being built. It is registered after the relaunch so that it is the
    // later entry under that name.
    if (!realColoring) Scenes().Register(ColoringParameters::ColoringScene, [](Object&) {});
  }

  void Enter() {
    Launch();
    Do("until scene TestMainScene");
  }

  static std::string WorkName(int index) {
    // The index is the item's place in the gallery at this moment, so after a deletion the same
    // index names another work.
    return Visible(fmt::format("work-{}", index)).Require<GalleryContentPooledObject>().GetStoredFileName();
  }
};

TEST_F(MainScreen, AFirstLaunchAsksForAllThreeTermsThenReachesHome) {
  Launch(ColoringParameters::IntroScene);
  // The terms are tapped twice, which ticks and unticks them: with two of the three ticks left,
  // the button must be dead again.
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

// The terms popup keeps the framework player's own volume for its ticks, not the stored effect volume.
TEST_F(MainScreen, TheTermsTicksAndConfirmationClickAtTheirOwnVolume) {
  Launch(ColoringParameters::IntroScene);
  Preferences().SetFloat("effectvolume", 0.25f);
  Do("until visible ok_btn");
  // The record starts only now, so it holds the three ticks and the confirmation: four sounds,
  // none from the way here.
  const support::SoundRecord record;
  Do("tap privacy/check_btn\ntap terms/check_btn\ntap terms_app/check_btn\ntap ok_btn\nwait 0.1");
  EXPECT_THAT(record.Sounds(), Each(Pair("mover", 0.7f)));
  EXPECT_THAT(record.Sounds(), SizeIs(4));
}

TEST_F(MainScreen, AFirstLaunchInKoreaAsksForPushAndTheNoticeBeforeTheTerms) {
  // The locale has to be set before the launch, since it decides which questions the intro asks.
  config.locale = "ko_KR";
  Launch(ColoringParameters::IntroScene);
  Do("until visible alert-ok");
  EXPECT_TRUE(IsVisible("PermissionCanvas"));
  EXPECT_FALSE(IsVisible("ok_btn"));
  Do("tap alert-ok\ntap PermissionCanvas/dialog/button\nuntil visible ok_btn");
  EXPECT_EQ(Preferences().GetInt("isPushAgree"), 1);
  EXPECT_NE(Preferences().GetInt("permissionNotice"), 0);
}

TEST_F(MainScreen, EachEntryRestoresTheLastPanelWithItsTabAndTopWindow) {
  Enter();
  Do("tap galleryToggleBtn");
  // Loading the scene again without quitting the app stands for a return from another scene, with
  // the last panel still remembered.
  Scenes().Load(ColoringParameters::MainScene);
  Frames(2);
  EXPECT_TRUE(IsVisible("galleryTop"));
  EXPECT_FALSE(IsVisible("homeTop"));
  EXPECT_TRUE(IsVisible("galleryIntroText"));
  const auto& tab = Visible("galleryToggleBtn").Require<Toggle>();
  EXPECT_TRUE(tab.IsOn());
  EXPECT_EQ(tab.image->sprite, Visible("tabbar").Require<TabbarManager>().pressedGalleryBtn);
  // The first return only marks that one happened; later ones bring an interstitial.
  EXPECT_EQ(Preferences().GetInt(ColoringParameters::IsFirstEndInterstitialADs), 1);
}

TEST_F(MainScreen, OnlyAScreenWiderThan1480TakesTheTabletLayout) {
  // Height plays no part here: 1480 by 2560 is the taller screen and still takes the phone layout,
  // with two columns instead of three.
  for (const auto& [size, tablet] : {std::pair{IVec2{1480, 2560}, false}, {IVec2{1536, 2048}, true}}) {
    SCOPED_TRACE(size.x);
    config.screenSize = size;
    Enter();
    EXPECT_EQ(IsVisible("homeTabletGrid"), tablet);
    EXPECT_EQ(IsVisible("homePhoneGrid"), !tablet);
    Do("tap colorToggleBtn");
    EXPECT_EQ(Visible("pageGrid/content").Require<GridLayout>().columns, tablet ? 3 : 2);
  }
}

TEST_F(MainScreen, TheLibraryShowsTheFirstCategoryAndFiltersWithoutDuplicates) {
  Enter();
  Do("tap colorToggleBtn\nwait 0.5");
  EXPECT_EQ(content::ColoringCacheDataStoreManager::Instance().selectedCategoryID, "all");
  EXPECT_EQ(CountVisible("page-", "pageGrid"), 30);
  Do("tap category-sea\nwait 0.5");
  EXPECT_TRUE(IsVisible("page-happy-whale"));
  EXPECT_FALSE(IsVisible("page-little-lion"));
  // The count is taken before the tab is left, so that pages added a second time on the return
  // would show as a larger number.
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
  // The library is in view, but the banner did not switch tabs: home stays on and is still the
  // remembered panel, and a tap on it leads back.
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
  // This work has no thumbnail, so it gets no place: five are stored and the gallery ends at
  // work-3.
  StoreWork("240101000005.jpg", "space-rocket", false);
  Do("until scene TestMainScene\ntap galleryToggleBtn");
  // A work without a page id counts as a mandala. Pages come first and each group runs from the
  // newest name down: 2 and 1, then 4 and 3.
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
  // The items move up after each deletion, so taking the first one three times empties the
  // gallery.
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
  // Starting again clears both records of the work: the page's link to its file and the list of
  // saved names.
  EXPECT_EQ(Preferences().GetString("pomberry-balloons"), "");
  EXPECT_THAT(StoredStringArray::Read(ColoringParameters::SavedFileNameParameter), IsEmpty());
  EXPECT_EQ(content::ColoringCacheDataStoreManager::Instance().coloringContentCache->id, "pomberry-balloons");
  EXPECT_FALSE(*ColoringParameters::isMandala);
}

TEST_F(MainScreen, APageIsColoredSavedContinuedAndStartedAgainFromTheGallery) {
  Launch(ColoringParameters::MainScene, true);
  Do("until scene TestMainScene\ntap colorToggleBtn\ntap category-sea\ntap page-happy-whale\n"
     "until scene ColoringTestScene\nwait 1\ntap tool-bucket\ndot 0.5 0.5\nwait 1\ntap saveButton\n"
     "until scene coloringCheckScene\ntap goGalleryBtn\nuntil scene TestMainScene\nwait 1");
  const std::string work = WorkName(0);
  EXPECT_EQ(Preferences().GetString("happy-whale"), work);
  Do("tap work-0\ntap succeedBtn\nuntil scene ColoringTestScene");
  EXPECT_EQ(content::ColoringCacheDataStoreManager::Instance().coloringContentCache->id, "happy-whale");

  // The relaunch makes the gallery read the work from storage and not from what the last run still
  // held in memory.
  Launch(ColoringParameters::MainScene, true);
  Do("until scene TestMainScene\ntap galleryToggleBtn\ntap work-0\ntap resetBtn\nuntil scene "
     "ColoringTestScene");
  EXPECT_EQ(Preferences().GetString("happy-whale"), "");
  Launch(ColoringParameters::MainScene, true);
  Do("until scene TestMainScene\ntap galleryToggleBtn");
  EXPECT_TRUE(IsVisible("galleryIntroText"));
}

TEST_F(MainScreen, WorksOutliveADamagedPreferenceStoreAndOpenWithTheirPixels) {
  Launch(ColoringParameters::MainScene, true);
  Do("until scene TestMainScene");
  std::vector<std::string> names;
  for (const char* page : {"happy-whale", "sea-turtle"}) {
    Do(fmt::format(
        "tap colorToggleBtn\ntap category-sea\ntap page-{}\nuntil scene ColoringTestScene\nwait 1\n"
        "tap tool-bucket\ndot 0.5 0.5\nwait 1\ntap saveButton\nuntil scene coloringCheckScene\n"
        "tap goGalleryBtn\nuntil scene TestMainScene\nwait 1",
        page));
    names.push_back(WorkName(0));
  }
  // The app quits first, so that it cannot write the store again over the damage.
  Quit();
  const auto store = config.dataFolder / PreferenceStore::fileName;
  std::string scrambled = ReadFile(store).value();
  // Every seventh byte from position 3 on, so 3, 10, 17 and onward, is overwritten with the low
  // eight bits of its own position.
  for (std::size_t i = 3; i < scrambled.size(); i += 7) scrambled[i] = static_cast<char>(i);
  WriteFile(store, scrambled);

  Launch(ColoringParameters::MainScene, true);
  ASSERT_TRUE(Preferences().WasSetAside());
  Do("until scene TestMainScene\ntap galleryToggleBtn");
  // The whale was saved first, so it stands second in a gallery that lists the newest first.
  EXPECT_THAT((std::vector{WorkName(1), WorkName(0)}), ElementsAreArray(names));
  // The link from a page to its work was kept in the damaged store, so it must have been rebuilt
  // from what survived outside it.
  EXPECT_EQ(Preferences().GetString("sea-turtle"), names[1]);
  for (int i = 0; i < 2; ++i) {
    const std::string& name = names[1 - i];
    SCOPED_TRACE(name);
    Launch(ColoringParameters::MainScene, true);
    Do(
        fmt::format("until scene TestMainScene\ntap galleryToggleBtn\ntap work-{}\ntap succeedBtn\n"
                    "until scene ColoringTestScene\nwait 1",
                    i));
    const auto saved = content::SaveSystem::Instance().GetColoringSavedCoverTexture(name);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(support::SamePixels(support::PaintLayerOnScreen(), *saved));
  }
}

TEST_F(MainScreen, TheFinishedPanelSaysSavedOnlyWhenTheAlbumTookThePicture) {
  // No folder can be made below a plain file, so saving to an album placed there must fail.
  const auto blocked = config.dataFolder.parent_path() / "not-a-folder";
  std::ofstream(blocked) << "a file";
  for (const bool albumWorks : {true, false}) {
    SCOPED_TRACE(albumWorks);
    const auto album = albumWorks ? config.dataFolder.parent_path() / "album" : blocked / "album";
    config.settings = fmt::format(R"({{"albumDir": "{}"}})", album.string());
    Launch();
    StoreWork("240101000001.jpg", "pomberry-balloons");
    Do("until scene TestMainScene\ntap page-pomberry-balloons\ntap saveBtn\nwait 1");
    EXPECT_EQ(IsVisible("toast"), albumWorks);
    EXPECT_EQ(std::filesystem::exists(album / "ColoringSave/Export-240101000001.jpg"), albumWorks);
  }
}

TEST_F(MainScreen, MyPageShowsTheSignedInAccountUntilItSignsOut) {
  Enter();
  // Signing up does not sign the account in; the sign-in dialog is gone through afterwards with
  // the same address and password.
  Do("tap mypageToggleBtn\ntap signupBtn\ntap signUp/dialog/account-email\ntype kim@example.com\n"
     "tap signUp/dialog/account-password\ntype berries123\ntap account-repeat\ntype berries123\n"
     "tap signUp/dialog/account-submit\nwait 1\ntap loginBtn\ntap signIn/dialog/account-email\n"
     "type kim@example.com\ntap signIn/dialog/account-password\ntype berries123\n"
     "tap signIn/dialog/account-submit\nwait 1");
  EXPECT_EQ(Visible("userAccountText").Require<Text>().text, "kim@example.com");
  EXPECT_FALSE(IsVisible("loginView"));
  Do("tap membershipSignOutBtn\ntap alert-ok\nwait 0.5");
  EXPECT_TRUE(IsVisible("loginBtn"));
  EXPECT_EQ(*MembershipUserData::userType, UserType::NotLogined);
}

TEST_F(MainScreen, AFailedDownloadLiftsTheCoverAndSaysSo) {
  Enter();
  // The network goes only after the main screen is up, so the catalogue is there and just the
  // fetch of the page fails.
  Web().SetOffline(true);
  Do("tap page-little-lion\nwait 1");
  EXPECT_TRUE(IsVisible("toast"));
  EXPECT_FALSE(IsVisible("loading"));
  EXPECT_EQ(Scenes().CurrentName(), "TestMainScene");
  Do("tap colorToggleBtn\ntap page-happy-whale\nwait 1");
  EXPECT_FALSE(IsVisible("loading"));
}

// "Keep going" on a work whose page must be fetched again: offline the fetch fails and the child is told, and
// the banner that the finished-picture panel put away comes back, from each tab that opens the panel.
TEST_F(MainScreen, AFailedFetchAfterTheFinishedPicturePanelBringsTheBannerBack) {
  Launch(ColoringParameters::IntroScene);
  AgreeToTheTerms();
  Do("until scene TestMainScene\nuntil visible ad-banner\noffline");
  StoreWork("240101000001.jpg", "pomberry-balloons");
  // Each entry completes the tap command below and brings a second one: first the tab, then the
  // item that opens the panel.
  for (const char* tab : {"homeToggleBtn\ntap page-pomberry-balloons",
                          "colorToggleBtn\ntap page-pomberry-balloons", "galleryToggleBtn\ntap work-0"}) {
    SCOPED_TRACE(tab);
    Do(fmt::format("tap {}\nuntil visible succeedBtn", tab));
    EXPECT_FALSE(IsVisible("ad-banner"));
    Do("tap succeedBtn\nuntil visible toast");
    EXPECT_TRUE(IsVisible("ad-banner"));
    EXPECT_FALSE(IsVisible("loading"));
    // The toast must be gone before the next round, which would otherwise take it for its own.
    Do("until hidden toast");
  }
}

TEST_F(MainScreen, AnOfflineStartShowsTheNoInternetPanelUntilTheNetworkIsBack) {
  // An earlier launch stored the version file, so the patch step does not say that it cannot connect.
  Enter();
  // The wait matters because the main scene may come up before the file is on disk.
  ASSERT_TRUE(RunUntil([] { return std::filesystem::exists(framework::AppFolder() / "version_data.json"); }));
  Launch();
  Web().SetOffline(true);
  Do("until scene TestMainScene\ntap retryBtn\nwait 0.5");
  EXPECT_EQ(Scenes().CurrentName(), "TestMainScene");
  EXPECT_TRUE(IsVisible("noInternetPanel"));

  ExpectTheOfflinePanelOverOnlyWhatNeedsTheNetwork();
  Do("online\ntap retryBtn\nuntil scene IntroScene");
}

TEST_F(MainScreen, InBothGenerationsTheTabBarLiesOnAWhiteGroundAsLargeAsTheBar) {
  for (const bool older : {false, true}) {
    SCOPED_TRACE(older);
    options.older = older;
    Launch();
    Do("until visible tabbar/ground\nwait 0.1");
    const Rect bar = Visible("tabbar").WorldRect();
    const Rect ground = Visible("tabbar/ground").WorldRect();
    // The corners are compared exactly: a ground that fell short would leave a strip of the bar
    // without its white backing.
    EXPECT_EQ(ground.min, bar.min);
    EXPECT_EQ(ground.max, bar.max);
  }
}

}  // namespace
}  // namespace screens
