/*
 * Fills the older catalogue cache from a test server and checks what it keeps, how progress is
 * counted and what happens when answers fail. Launch joins the two halves: one event of the client
 * hands over banners, home and categories, and the cache reports the end of each part by an event
 * of its own. Fill starts the client and waits for all three, so a part that never ends shows up
 * as a failed wait. The remaining tests listen to the client's page events and watch a client wake
 * by itself.
 */
#include "content/cache/loading_progress.h"
#include "content/cache/pmb_coloring_cache_system.h"
#include "content/server/network_manager.h"
#include "content/server/server_url.h"
#include "content/storage/save_system.h"
#include "engine/graphics/codecs.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "scenes/device/device_screens.h"
#include "support/content_server_fixture.h"
#include "support/temp_folder.h"

namespace content::older {
namespace {

using namespace engine;
using namespace testing;

class OlderCatalogue : public support::ContentServerTest {
 protected:
  void SetUp() override { Launch(); }

  // Wires the client and the cache as the older title does.
  void Launch() {
    // A test may launch again after changing the server's answers. The counters go back to zero,
    // so that an earlier fill cannot pass for the new one.
    Relaunch();
    done = {};
    Spawn([this](Object& object) {
      client = object.Add<NetworkManager>();
      cache = object.Add<PMBColoringCacheSystem>();
      // The text is reached through a static handle, which each launch has to point at its new
      // object.
      LoadingProgress::loadedPercentage = object.Add<Text>();
    });
    client->CachedInfoEvent.Subscribe(*cache, [this](auto& banners, auto& home, auto& categories) {
      // The total comes first, because each picture cached afterwards is counted as a share of it.
      LoadingProgress::SetTotalHomeContentNumber(banners, home);
      cache->CacheBanner(banners);
      cache->CacheHomeContent(home);
      cache->SetCategoryFilterCache(categories);
    });
    cache->SetBannerCachedDoneEvent.Subscribe(*cache, [this] { ++done[0]; });
    cache->SetCollectionCachedDoneEvent.Subscribe(*cache, [this] { ++done[1]; });
    cache->SetCategoryCachedDoneEvent.Subscribe(*cache, [this] { ++done[2]; });
  }

  [[nodiscard]] bool Fill() {
    client->SetCachedData();
    // Waits until no counter is zero. A part that ended twice would pass here, so a test that
    // cares about it checks the counts itself.
    return RunUntil([this] { return std::ranges::count(done, 0) == 0; });
  }

  Handle<NetworkManager> client;
  Handle<PMBColoringCacheSystem> cache;
  std::array<int, 3> done{};
};

TEST_F(OlderCatalogue, IsWholeWhenItsThreePartsAreDone) {
  // Gives page c2 a saved work: the preference leads from the page to the file name, and the
  // thumbnail lies under that name. Its width of 7 shows below that this picture was used for c2,
  // while the first home page has none.
  Preferences().SetString("c2", "240105143012.jpg");
  WriteFile(config.dataFolder / "_thumbnail/Thumbnail-240105143012.jpg", EncodePng(Texture({7, 7})));
  ASSERT_TRUE(Fill());

  EXPECT_THAT(done, Each(1));
  EXPECT_EQ(LoadingProgress::loadedPercentage->text, "100% Loading...");
  EXPECT_EQ(cache->GetMainBannerCache().at(1).bannerInfo.id, "b2");
  EXPECT_FALSE(cache->GetHomeCollectionCache().at(0).texRef);
  EXPECT_EQ(cache->GetHomeCollectionCache().at(1).texRef->Width(), 7);
  EXPECT_EQ(ReadFile(config.dataFolder / "svgData/c2.txt"), pageSvg);
  EXPECT_EQ(*PMBColoringCacheSystem::firstCategoryID, "k1");
  EXPECT_THAT(cache->GetCategoryContentCache().at(0).categoryCacheList, SizeIs(2));
  EXPECT_EQ(cache->GetCategoryContentCache().at(1).categoryCacheList.at(0).storedFileName,
            "240105143012.jpg");

  auto& icons = cache->GetCategoryFilters();
  // The icons are not covered by the three done events and have to be waited for separately.
  ASSERT_TRUE(RunUntil(
      [&] { return icons.contains("k2") && icons.at("k2").texRef && icons.at("k2").pressedTexRef; }));
  // std::ssize counts the closing zero of the literal too, so the width expected for these 10
  // letters is 11.
  EXPECT_EQ(icons.at("k2").pressedTexRef->Width(), std::ssize("k2-pressed"));
}

// A server's picture may be small on the wire and huge once read.
TEST_F(OlderCatalogue, KeepsAPictureNoLargerThanItIsShown) {
  const std::string huge = EncodePng(Texture({2000, 1000}, whitePixel));
  server.Answer("/banner/b1.png", ReadFile(support::Fixture("halves-2048x1024.jpg")).value());
  server.Answer("/home/c1.png", huge);
  server.Answer("/icon/k1.png", huge);
  server.Answer("/k2/c2.png", huge);
  ASSERT_TRUE(Fill());
  auto& icons = cache->GetCategoryFilters();
  ASSERT_TRUE(RunUntil([&] { return icons.contains("k1") && icons.at("k1").texRef; }));

  // Pictures shrink with their proportions kept. The banner goes from 2048 by 1024 to 1536 by 768,
  // three quarters, and the others from 2000 by 1000 to 500 by 250, a quarter.
  EXPECT_EQ(cache->GetMainBannerCache().at(0).texRef->Size(), IVec2(1536, 768));
  EXPECT_EQ(cache->GetHomeCollectionCache().at(0).thumbnailTexData->Size(), IVec2(500, 250));
  EXPECT_EQ(icons.at("k1").texRef->Size(), IVec2(500, 250));
  EXPECT_EQ(cache->GetCategoryContentCache().at(1).categoryCacheList.at(0).thumbnailTexData->Size(),
            IVec2(500, 250));
}

TEST_F(OlderCatalogue, EveryPartEndsWhateverFails) {
  // One address at a time answers with rubbish, first as an error and then with status 200, where
  // only reading the body can reveal it. Even then each part has to end, or Fill would wait in
  // vain.
  for (const char* path :
       {languagesPath, bannersPath, homePath, categoriesPath, "/banner/b1.png", "/home/c1.png",
        "/api/v1/content/c1", "/c1.svg", "/icon/k1.png", "/api/v1/category/k1", "/k1/c1.png"}) {
    for (const int status : {500, 200}) {
      server.Answer(path, "rubbish", status);
      Launch();
      EXPECT_TRUE(Fill()) << path;
    }
    // Puts the good answers back, so that the next address is the only one that fails.
    Publish();
  }
}

TEST_F(OlderCatalogue, EmptyListsEndTheirPartsAtZeroPercent) {
  PublishBanners("h", {});
  // The home list has storedImages as its only entry, and that one is not cached as a page. The
  // collection stays empty and the percentage is 0.
  PublishHome("h", {"storedImages"});
  PublishCategories("h", {});
  EXPECT_TRUE(Fill());
  EXPECT_THAT(cache->GetHomeCollectionCache(), IsEmpty());
  EXPECT_EQ(LoadingProgress::GetLoadingProgressPercentage(), 0);
}

TEST_F(OlderCatalogue, ThePercentageIsCutToAWholeNumber) {
  MainBanner banners;
  banners.banners.resize(3);
  HomeContent home;
  home.data.resize(10);
  LoadingProgress::SetTotalHomeContentNumber(banners, home);
  // One of 3 + 10 = 13 pictures is 7.69 percent, shown as 7; rounding would give 8.
  LoadingProgress::IncreaseCachedNum();
  EXPECT_EQ(LoadingProgress::loadedPercentage->text, "7% Loading...");
}

TEST_F(OlderCatalogue, PicturesStillArriveAfterAFailureAndAfterTheTitleHasGone) {
  server.Fail("/banner/b1.png");
  // Progress goes on after its text is gone, so counting a picture must not depend on the text.
  LoadingProgress::loadedPercentage->Destroy();
  ASSERT_TRUE(Fill());
  // The banners' part can end before each of its pictures is there, so the second banner is waited
  // for after Fill.
  EXPECT_TRUE(RunUntil([this] { return cache->GetMainBannerCache().contains(1); }));
  EXPECT_EQ(done[0], 1);
  EXPECT_THAT(LogText(), HasSubstr("Fail to making Main Banner Cache: "));
}

TEST_F(OlderCatalogue, TheClientReportsTheLibraryAndPagesInALaterFrame) {
  std::string heard;
  client->CategoryContentDoneEvent.Subscribe(*client,
                                             [&](const std::string& id, const auto&) { heard = id; });
  client->DetailedContentInfoDoneEvent.Subscribe(*client, [&] { heard = "stored"; });
  client->DetailedContentInfoFailedEvent.Subscribe(*client, [&] { heard = "failed"; });
  // Clears the last answer before waiting. An event sent during the call itself would be wiped out
  // here and give "nothing", so a pass shows that it came in a later frame.
  const auto next = [&] {
    heard.clear();
    return RunUntil([&] { return !heard.empty(); }) ? heard : "nothing";
  };

  Preferences().SetString("Language", "en");
  // With no category asked for, the client reports the first one, k1.
  client->SettingInitialLibraryView(std::nullopt);
  EXPECT_EQ(next(), "k1");
  client->SettingInitialLibraryView("k2");
  EXPECT_EQ(next(), "k2");
  // An id with a path in it must end like an unknown one, in the failed event, and no page is
  // stored for it.
  for (const auto& [id, outcome] : {std::pair{"c1", "stored"}, {"unknown", "failed"}, {"../c1", "failed"}}) {
    client->GetDetailedContentSVGData(id, SaveSystem::OlderSVGFolder());
    EXPECT_EQ(next(), outcome) << id;
  }
  EXPECT_EQ(ReadFile(config.dataFolder / "svgData/c1.txt"), pageSvg);
}

// As it wakes, the client asks the platform whether this is a test build, which a test build answers with a
// toast; it still asks the live host.
class OlderClientWake : public support::EngineTest {};

TEST_F(OlderClientWake, ATestBuildSaysSoAndTheLiveHostIsStillAsked) {
  for (const bool testMode : {false, true}) {
    SCOPED_TRACE(testMode);
    config.settings = fmt::format(R"({{"testMode": {}}})", testMode);
    Relaunch();
    scenes::RegisterMessages();
    *ServerURLs::isTest = true;
    // The flag was set to true just before, so finding it false below shows that the waking client
    // cleared it, in a test build as well.
    Spawn([](Object& object) { object.Add<NetworkManager>(); });
    Frames();
    EXPECT_EQ(IsVisible("toast-text"), testMode);
    if (testMode) {
      EXPECT_EQ(Visible("toast-text").Require<Text>().text, "Test mode for Android.");
    }
    EXPECT_FALSE(*ServerURLs::isTest);
  }
}

}  // namespace
}  // namespace content::older
