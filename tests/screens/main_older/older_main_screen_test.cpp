/*
 * Plays through the older main screen as a user would, with scripts of taps, waits and back
 * presses. Tests that need finished works relaunch, store them and only then enter, so the screen
 * finds them as it fills. Results are checked on the screen and also behind it: in the
 * preferences, in the files of the data folder and in the object that carries the chosen page to
 * the coloring scenes. Reenter() loads the main scene again within the running app, which is how
 * the tests look at remembered tabs, categories and ads.
 */
#include <filesystem>

#include "content/cache/pmb_coloring_cache_system.h"
#include "content/storage/image_data_manager.h"
#include "content/storage/save_system.h"
#include "content/storage/stored_string_array.h"
#include "engine/application.h"
#include "engine/graphics/codecs.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/web/web.h"
#include "framework/app/coloring_parameters.h"
#include "framework/services/account/ob_kov_wrapper.h"
#include "framework/services/ad_manager.h"
#include "screens/main/mypage_tab.h"
#include "screens/main_older/main_scene_ui_manager.h"
#include "screens/main_older/older_home.h"
#include "screens/main_older/older_panels.h"
#include "support/older_main_fixture.h"
#include "support/sound_record.h"

namespace screens::older {
namespace {

using namespace engine;
using namespace testing;
using content::StoredStringArray;
using framework::ColoringParameters;
using support::StoreWork;
namespace fs = std::filesystem;

class OlderMainScreen : public support::OlderMainJourney {
 protected:
  // Looked up anew on each call, so it can also be used after a tap has led to a coloring scene.
  static content::ImageDataManager& Carrier() {
    return Scenes().Find("PaintingSource")->Require<content::ImageDataManager>();
  }
  static std::vector<std::string> Pages() {
    return StoredStringArray::Read(ColoringParameters::SavedFileNameParameter);
  }
  static std::vector<std::string> Mandalas() {
    return StoredStringArray::Read(ColoringParameters::SavedFileNameMandalaParameter);
  }
  fs::path Data() const { return config.dataFolder; }
  // As a coloring screen comes back.
  void Reenter() {
    Scenes().Load("MainScene");
    Do("until scene MainScene\nwait 0.2");
  }
};

TEST_F(OlderMainScreen, TheLibraryListsEveryPageOfTheChosenCategoryAndRemembersIt) {
  Enter();
  Shoot("older-home");
  EXPECT_TRUE(IsVisible("page-pomberry-balloons"));
  EXPECT_TRUE(IsVisible("banner-under-the-sea-en"));
  Do("tap colorToggleBtn\nwait 0.5");
  Shoot("older-library");
  // The first category holds more pages than the scene has slots.
  EXPECT_EQ(CountVisible("page-", "pageGrid"), 30);
  Do("tap category-sea\nwait 0.5");
  EXPECT_TRUE(IsVisible("page-happy-whale"));
  EXPECT_FALSE(IsVisible("page-little-lion"));
  // Counted on the first visit and compared after the return, so the test does not depend on how
  // many sea pages the content holds.
  const int seaPages = CountVisible("page-", "pageGrid");
  EXPECT_EQ(FindPanelMemorizer()->categoryID, "sea");

  // Back from a coloring screen, the library shows the same category.
  Reenter();
  EXPECT_TRUE(Visible("colorToggleBtn").Require<Toggle>().IsOn());
  EXPECT_EQ(CountVisible("page-", "pageGrid"), seaPages);
  EXPECT_EQ(CountVisible("category-", "filterBar"), 6);
  EXPECT_FALSE(IsVisible("loading"));
}

// A hidden slot takes no room in the grid, so a gap in the orders closes up.
TEST_F(OlderMainScreen, EveryPageShowsInTheOrderOfItsOrder) {
  Enter();
  auto& categories =
      Scenes().Find("PMBCCache")->Require<content::older::PMBColoringCacheSystem>().GetCategoryContentCache();
  // Must stay a reference: the change of order below has to reach the cache that the library is
  // filled from, not a copy.
  auto& sea = std::ranges::find(categories, "sea", &content::older::CategoryContentCache::categoryID)
                  ->categoryCacheList;
  ASSERT_GE(sea.size(), 3U);
  const auto ofOrder = [&sea](int order) {
    return std::ranges::find(sea, order, [](const auto& entry) { return entry.content.order; });
  };
  // Moves the page of order 1 behind the others and leaves a gap. With orders 0, 1, 2 the list
  // becomes 0, 2, 99, so slot 1 shows the page of order 2 and the last slot shows the moved one.
  ofOrder(1)->content.order = 99;
  const std::string moved = ofOrder(99)->content.id;
  const std::string third = ofOrder(2)->content.id;
  Do("tap colorToggleBtn\ntap category-sea\nwait 0.2");
  const auto& slots = Visible("UIManager").Require<MainSceneUIManager>().libraryButtonArray;
  ASSERT_GE(slots.size(), sea.size());
  for (std::size_t i = 0; i < sea.size(); ++i) EXPECT_TRUE(slots[i]->IsActive()) << i;
  EXPECT_EQ(slots[1]->name, "page-" + third);
  EXPECT_EQ(slots[sea.size() - 1]->name, "page-" + moved);
}

TEST_F(OlderMainScreen, ABannerOpensItsCategoryInTheLibrary) {
  Enter();
  // The strip rests on the second banner.
  Do("wait 0.3\ntap banner-under-the-sea-en\nwait 0.2");
  EXPECT_TRUE(IsVisible("page-happy-whale"));
  EXPECT_FALSE(IsVisible("page-little-lion"));
  EXPECT_TRUE(IsVisible("filterBar"));
  // An unknown category raises an alert and leaves the library on the category it had.
  Visible("UIManager").Require<MainSceneUIManager>().OpenLibraryWithCategory("no-such-category");
  Do("until visible alert-ok\ntap alert-ok");
  EXPECT_TRUE(IsVisible("page-happy-whale"));
}

TEST_F(OlderMainScreen, AFreshPageOpensWithoutTheLastWorksNameAndFetchesItsLineArt) {
  Enter();
  // Leaves a name and a mandala flag behind as an earlier work would, so that the empty values
  // checked below prove a reset and not just an untouched carrier.
  Carrier().fileName = "240101000001.jpg";
  Carrier().mandala = true;
  // Without the stored line art the page has to fetch it; the last check reads the same folder to
  // see that it came back.
  fs::remove(content::SaveSystem::OlderSVGFolder() / "happy-whale.txt");
  Do("tap colorToggleBtn\ntap category-sea\ntap page-happy-whale\nuntil scene coloringPaletteScene");
  EXPECT_EQ(Carrier().id, "happy-whale");
  EXPECT_EQ(Carrier().fileName, "");
  EXPECT_FALSE(Carrier().mandala);
  EXPECT_TRUE(content::SaveSystem::GetSVGIn(content::SaveSystem::OlderSVGFolder(), "happy-whale"));
}

TEST_F(OlderMainScreen, AFailedDownloadTakesTheCoverAwayAndSaysSo) {
  Enter();
  Do("tap colorToggleBtn\ntap category-sea");
  Web().SetOffline(true);
  // Taken away along with the network, so that the tap has something to download and fails at it.
  fs::remove(content::SaveSystem::OlderSVGFolder() / "happy-whale.txt");
  Do("tap page-happy-whale\nuntil visible toast\nwait 0.5");
  EXPECT_EQ(CurrentScene(), "MainScene");
  EXPECT_FALSE(IsVisible("loading"));
}

TEST_F(OlderMainScreen, TheGalleryListsNewestPagesThenMandalasAndRemovesAWork) {
  Relaunch();
  StoreWork("240101000001.jpg", "little-lion");
  StoreWork("240101000002.jpg", "happy-whale");
  StoreWork("240101000003.jpg", "");
  // Without its page's id, or without its thumbnail, a work is passed over.
  StoreWork("240101000004.jpg", "space-rocket", false);
  Preferences().DeleteKey("240101000001.jpg");
  StoreWork("240101000005.jpg", "little-lion");
  Enter();
  Do("tap galleryToggleBtn\nwait 0.2");
  Shoot("older-gallery");
  // Pages come first, newest to oldest, and the mandala follows although 240101000003 is newer
  // than 240101000002. Of the five works, 240101000001 has lost its page's id and 240101000004 has
  // no thumbnail, which leaves three.
  EXPECT_THAT((std::vector{WorkName(0), WorkName(1), WorkName(2)}),
              ElementsAre("240101000005.jpg", "240101000002.jpg", "240101000003.jpg"));
  EXPECT_FALSE(IsVisible("work-3"));
  EXPECT_FALSE(IsVisible("work-0/delete"));

  // In edit mode the pictures do not open.
  Do("tap galleryEditBtn");
  Shoot("older-gallery-edit");
  EXPECT_TRUE(IsVisible("work-2/delete"));
  Do("tap work-0\nwait 0.3");
  EXPECT_FALSE(IsVisible("succeedBtn"));
  Do("tap work-0/delete\ntap alert-cancel");
  EXPECT_EQ(WorkName(0), "240101000005.jpg");
  Do("tap work-0/delete\ntap alert-ok\nwait 0.1");
  EXPECT_EQ(WorkName(0), "240101000002.jpg");
  // Removing a page's work clears both keys, the one under the page's id and the one under the
  // file name, together with the thumbnail and the saved picture. The exported picture stays.
  EXPECT_FALSE(Preferences().HasKey("little-lion"));
  EXPECT_FALSE(Preferences().HasKey("240101000005.jpg"));
  EXPECT_FALSE(fs::exists(Data() / "_thumbnail/Thumbnail-240101000005.jpg"));
  EXPECT_FALSE(fs::exists(Data() / "_saved/Saved-240101000005.jpg"));
  EXPECT_TRUE(fs::exists(Data() / "_export/Export-240101000005.jpg"));

  // A mandala takes its line art with it, and the last removal leaves the intro.
  Do("tap work-1/delete\ntap alert-ok\nwait 0.1");
  // The slots moved up after the first removal: 240101000002 is now work-0 and the mandala
  // 240101000003 is work-1.
  EXPECT_THAT(Mandalas(), IsEmpty());
  EXPECT_FALSE(fs::exists(Data() / "_line/Line-240101000003.jpg"));
  Do("tap work-0/delete\ntap alert-ok\nwait 0.1");
  EXPECT_TRUE(IsVisible("galleryIntroText"));
  // With nothing left to edit, the edit button goes with the intro's coming, and stays away.
  EXPECT_FALSE(IsVisible("galleryEditBtn"));
  Do("tap homeToggleBtn\ntap galleryToggleBtn");
  EXPECT_FALSE(IsVisible("galleryEditBtn"));
}

// The guide that stands in for an empty gallery decides in every frame, whatever else shows or hides the
// button.
TEST_F(OlderMainScreen, TheGalleryEditButtonShowsExactlyWhileTheGuideIsHidden) {
  Relaunch();
  StoreWork("240101000001.jpg", "little-lion");
  Enter();
  Do("tap galleryToggleBtn\nwait 0.1");
  Object& edit = Visible("galleryEditBtn");
  // Hidden from outside while the guide is hidden too, so the next frame has to bring it back.
  edit.SetActive(false);
  Frames();
  EXPECT_TRUE(edit.IsActive());
  // Reached through its panel because it is hidden at this point. A work is still stored, so the
  // button going away shows that it follows the guide and not the number of works.
  Visible("galleryPanel").Find("galleryIntroText")->SetActive(true);
  Frames();
  EXPECT_FALSE(edit.IsActive());
}

TEST_F(OlderMainScreen, AColoredPageOpensTheFinishedDialogToContinueOrStartAgain) {
  Relaunch();
  StoreWork("240101000001.jpg", "pomberry-balloons");
  Enter();
  Do("tap page-pomberry-balloons\nwait 0.5");
  Shoot("older-finished");
  ASSERT_TRUE(IsVisible("succeedBtn"));
  Do("tap cancelBtn\nwait 0.1");
  EXPECT_FALSE(IsVisible("succeedBtn"));
  Do("tap page-pomberry-balloons\nwait 0.3\nback\nwait 0.1");
  EXPECT_FALSE(IsVisible("succeedBtn"));
  // The back key was used up by closing the dialog and did not count as a step towards quitting.
  EXPECT_FALSE(Application().IsQuitting());

  Do("tap page-pomberry-balloons\ntap succeedBtn\nuntil scene coloringPaletteScene");
  // Continuing hands the stored file name to the coloring scene. Starting again, further down,
  // hands over the page's id with an empty name and removes the work's key, list entry and saved
  // picture, but not its export.
  EXPECT_EQ(Carrier().fileName, "240101000001.jpg");
  EXPECT_FALSE(Carrier().mandala);

  Reenter();
  Do("tap page-pomberry-balloons\ntap resetBtn\nuntil scene "
     "coloringPaletteScene");
  EXPECT_EQ(Carrier().id, "pomberry-balloons");
  EXPECT_EQ(Carrier().fileName, "");
  EXPECT_FALSE(Preferences().HasKey("pomberry-balloons"));
  EXPECT_THAT(Pages(), IsEmpty());
  EXPECT_FALSE(fs::exists(Data() / "_saved/Saved-240101000001.jpg"));
  EXPECT_TRUE(fs::exists(Data() / "_export/Export-240101000001.jpg"));
}

TEST_F(OlderMainScreen, AMandalaStartsAgainFromItsLineArt) {
  Relaunch();
  StoreWork("240101000003.jpg", "");
  Enter();
  Do("tap galleryToggleBtn\ntap work-0\ntap resetBtn\nuntil scene coloringPaletteDefaultScene");
  // Unlike a page, a mandala keeps its file name when it starts again, with a flag for the reset.
  // Its line art must stay on disk, since the drawing begins from it, even though the work has
  // left the list.
  EXPECT_EQ(Carrier().fileName, "240101000003.jpg");
  EXPECT_TRUE(Carrier().mandalaReset);
  EXPECT_THAT(Mandalas(), IsEmpty());
  EXPECT_TRUE(fs::exists(Data() / "_line/Line-240101000003.jpg"));
  // Back on the main screen, the remembered gallery is shown.
  Reenter();
  EXPECT_TRUE(IsVisible("galleryIntroText"));
}

// Each fill reads the saved thumbnail anew; the one it replaces must not stay in memory.
TEST_F(OlderMainScreen, RefillingTheHomeLetsTheOldThumbnailsGo) {
  Relaunch();
  StoreWork("240101000001.jpg", "pomberry-balloons");
  Enter();
  const auto& slot = Visible("page-pomberry-balloons").Require<HomeButtonManager>();
  // Calling back() on an empty list is undefined, so the test stops here if the slot has no
  // texture.
  ASSERT_FALSE(slot.texList.empty());
  // A weak pointer does not keep the texture alive, so it expires once the last owner lets go. The
  // check that a texture is still there afterwards rules out a slot that was merely emptied.
  const std::weak_ptr<Texture> first = slot.texList.back();
  auto& ui = Visible("UIManager").Require<MainSceneUIManager>();
  ui.AlignHomeSubViews();
  ui.AlignHomeSubViews();
  EXPECT_TRUE(first.expired());
  EXPECT_NE(slot.texList.back(), nullptr);
}

TEST_F(OlderMainScreen, AWorkWithoutItsPicturesStillOpensItsDialog) {
  Relaunch();
  StoreWork("240101000001.jpg", "pomberry-balloons");
  fs::remove(Data() / "_export/Export-240101000001.jpg");
  fs::remove(Data() / "_thumbnail/Thumbnail-240101000001.jpg");
  Enter();
  // Neither save nor share goes quietly without the export.
  EXPECT_EQ(Do("tap page-pomberry-balloons\ntap shareBtn\nuntil visible toast"), "");
  EXPECT_EQ(Visible("toast-text").Require<Text>().text, "The picture couldn't be shared.");
  // The first toast has to be gone before saving, or the wait for a visible toast would be met by
  // the old one.
  Do("until hidden toast\ntap saveBtn\nuntil visible toast");
  EXPECT_EQ(Visible("toast-text").Require<Text>().text, "The artwork could not be saved to the album.");
  Do("tap succeedBtn\nuntil scene coloringPaletteScene");
}

TEST_F(OlderMainScreen, OnlyReturnsShowAnInterstitialAndNotTheFirstInTheAppsLife) {
  Enter();
  EXPECT_EQ(Preferences().GetInt(ColoringParameters::IsStartApplication), 0) << "no ads without their object";
  auto& ads = framework::AdManager::Instance();
  bool isLoaded = false;
  // Subscribed before the ads start, so that the event cannot pass unheard.
  ads.initDone.Subscribe(ads, [&] { isLoaded = true; });
  ads.InitializeAds();
  ASSERT_TRUE(RunUntil([&] { return isLoaded; }));
  // Three returns follow. The first sets the start flag to 1, the second sets the flag for the
  // first interstitial without showing one, and the third brings up an ad that can be closed.
  Reenter();
  EXPECT_EQ(Preferences().GetInt(ColoringParameters::IsStartApplication), 1);
  Reenter();
  EXPECT_EQ(Preferences().GetInt(ColoringParameters::IsFirstEndInterstitialADs), 1);
  EXPECT_FALSE(IsVisible("ad-close"));
  Shoot("older-home-banner");
  Reenter();
  Do("until visible ad-close");
}

TEST_F(OlderMainScreen, TheMyPageFollowsTheAccountAndOpensTheLegalPagesWithoutAGate) {
  Enter();
  Do("tap mypageToggleBtn");
  EXPECT_TRUE(IsVisible("mpLoginBtn"));
  EXPECT_FALSE(IsVisible("mpMembershipSignoutBtn"));
  // The events are raised by hand in place of a real login, and the page has to switch its buttons
  // in both directions without being opened again.
  framework::ObKOVWrapper::LoginedUserEvent->Raise();
  EXPECT_TRUE(IsVisible("mpMembershipSignoutBtn"));
  EXPECT_FALSE(IsVisible("mpLoginBtn"));
  EXPECT_EQ(*MembershipUserData::userType, UserType::Logined);
  framework::ObKOVWrapper::NotLoginedUserEvent->Raise();
  EXPECT_TRUE(IsVisible("mpLoginBtn"));
  // Each page opens at once, with no gate before it, and the back key closes it.
  for (const char* button : {"personalInfoBtn", "serviceUsageInfoBtn", "openSourceInfoBtn"}) {
    SCOPED_TRACE(button);
    // Waiting for the document to be hidden keeps the next tap from landing while the last page is
    // still open.
    Do(fmt::format("tap {}\nuntil visible document\nback\nuntil hidden document", button));
  }
  // Three back presses came close together, yet each one closed a document and none counted
  // towards quitting.
  EXPECT_FALSE(Application().IsQuitting());
}

TEST_F(OlderMainScreen, TheLegalPagesAreThoseOfTheAccountServiceSetForTheBuild) {
  // Set before Enter() so that the app starts with this host; both links must then carry it, port
  // included, in the order of the taps.
  config.settings = R"({"accountHost": "accounts.example:8443"})";
  Enter();
  EXPECT_EQ(Do("tap mypageToggleBtn\ntap personalInfoBtn\ntap serviceUsageInfoBtn"),
            "link https://accounts.example:8443/terms?type=privacy-policy\n"
            "link https://accounts.example:8443/terms?type=terms-and-conditions\n");
}

TEST_F(OlderMainScreen, TheMyPageSharesAPictureOfTheScreenWithoutAlpha) {
  Enter();
  const std::string shared = Do("tap mypageToggleBtn\ntap shareBtn\nwait 0.2");
  ASSERT_THAT(shared, StartsWith("share "));
  // The path lies between "share " and " | ". The prefix is 6 characters long, so it is skipped
  // and also taken off the length: in "share /a.png | x" the separator is at 12, and 12 - 6 gives
  // the 6 characters of "/a.png".
  const std::string path = shared.substr(6, shared.find(" | ") - 6);
  const std::string png = ReadFile(path).value_or("");
  ASSERT_GT(png.size(), 26U);
  constexpr char trueColour = 2;
  // In a PNG the colour type is the byte at index 25, after the 8 byte signature, 8 bytes of chunk
  // length and name, 8 bytes of width and height and 1 of bit depth. Type 2 is RGB without alpha,
  // while 6 would have it. The size check above keeps the index in range and also stops on a file
  // that could not be read.
  EXPECT_EQ(png[25], trueColour);
  EXPECT_EQ(DecodePicture(png).Size(), IVec2(1080, 1920));
}

TEST_F(OlderMainScreen, EachTapClicksOnceAtTheStoredEffectVolume) {
  Relaunch();
  Preferences().SetFloat(ColoringParameters::SoundEffectVolume, 0.5f);
  Enter();
  // Created after Enter(), so it covers just the three taps below, one entry for each.
  const support::SoundRecord record;
  Do("tap colorToggleBtn\ntap category-sea\ntap homeToggleBtn\nwait 0.2");
  EXPECT_THAT(record.Sounds(),
              ElementsAre(Pair("02_button", 0.5f), Pair("02_button", 0.5f), Pair("02_button", 0.5f)));
}

TEST_F(OlderMainScreen, TheMandalaPanelOpensTheMandalaScreen) {
  Enter();
  Do("tap interactiveToggleBtn\ntap mandalaBtn\nuntil scene MandalaScene");
  // Read after the scene has changed, so the memorizer has to outlive the main screen.
  EXPECT_EQ(FindPanelMemorizer()->aPanel, activePanel::activePanel);
}

TEST_F(OlderMainScreen, TwoBackPressesWithinTwoSecondsQuit) {
  Enter();
  Do("back\nwait 2.5\nback\nwait 0.5");
  EXPECT_FALSE(Application().IsQuitting());
  // The wait comes first because the late press above opened a new window of two seconds. Only 0.5
  // seconds of it have passed, and without the wait the next press would complete that pair. After
  // it, two presses 1.5 seconds apart quit.
  Do("wait 2.5\nback\nwait 1.5\nback");
  EXPECT_TRUE(Application().IsQuitting());
}

TEST_F(OlderMainScreen, AnOfflineStartShowsTheNoInternetPanelUntilTheNetworkIsBack) {
  Enter(true);
  EXPECT_TRUE(IsVisible("noInternetPanel"));
  EXPECT_FALSE(IsVisible("loading"));
  // Retrying while still offline must leave the panel up; only the retry after the network's
  // return takes it away.
  Do("tap retryBtn\nwait 0.2");
  EXPECT_TRUE(IsVisible("noInternetPanel"));
  Do("online\ntap retryBtn\nwait 0.2");
  EXPECT_FALSE(IsVisible("noInternetPanel"));
}

TEST_F(OlderMainScreen, TheBannerStripPausesOnEachBannerAndRunsBack) {
  Enter();
  const auto x = [] { return Visible("bannerScrollContent").transform.position.x; };
  Do("wait 0.3");
  // One banner is 637 wide in the strip's steps. It rests on the second at 0.3 seconds and still
  // at 1.8, has reached the third at 2.3, which is 2 x 637 = 1274, and is back at the start by
  // 4.8.
  EXPECT_FLOAT_EQ(x(), -637);
  Do("wait 1.5");
  EXPECT_FLOAT_EQ(x(), -637);
  Do("wait 0.5");
  EXPECT_FLOAT_EQ(x(), -1274);
  Do("wait 2.5");
  EXPECT_FLOAT_EQ(x(), 0);
}

// Every panel keeps clear of the tab bar at the sizes of phones and tablets, in both languages.
TEST_F(OlderMainScreen, ThePanelsFitPhonesAndTablets) {
  for (const IVec2 size : {IVec2{720, 1280}, IVec2{1080, 2340}, IVec2{1536, 2048}}) {
    for (const char* locale : {"en_US", "ko_KR"}) {
      // Size and language go into the name, so the six runs write separate pictures and a failure
      // tells which run it came from.
      const std::string name = fmt::format("{}x{}-{}", size.x, size.y, locale);
      SCOPED_TRACE(name);
      config.screenSize = size;
      config.locale = locale;
      Enter();
      // Measured again after each start, because the bar's place depends on the screen size; the
      // four panels of that run are then compared with it.
      const Rect bar = Visible("tabbar").WorldRect();
      EXPECT_TRUE(Visible("homeScroll").WorldRect().Intersection(bar).IsEmpty());
      Shoot("older-home-" + name);
      Do("tap colorToggleBtn\nwait 0.3");
      EXPECT_TRUE(Visible("pageGrid").WorldRect().Intersection(bar).IsEmpty());
      Shoot("older-library-" + name);
      Do("tap mypageToggleBtn\nwait 0.3");
      EXPECT_TRUE(Visible("mypageScroll").WorldRect().Intersection(bar).IsEmpty());
      Shoot("older-mypage-" + name);
      Do("tap interactiveToggleBtn\nwait 0.3");
      EXPECT_TRUE(Visible("mandalaBtn").WorldRect().Intersection(bar).IsEmpty());
      Shoot("older-mandala-" + name);
    }
  }
}

}  // namespace
}  // namespace screens::older
