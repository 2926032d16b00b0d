#include "device/analytics.h"
#include "engine/storage/files.h"
#include "framework/services/ad_manager.h"
#include "framework/services/app_open_ad_manager.h"
#include "framework/ui/ob_native_popup_controller.h"
#include "scenes/device/device_screens.h"
#include "support/engine_fixture.h"

namespace framework {
namespace {

using namespace engine;

class Ads : public support::EngineTest {
 protected:
  void SetUp() override { Launch(); }

  void Launch() {
    Relaunch();
    scenes::RegisterHouseAds();
    AdManager::Instance().initDone.Subscribe(AdManager::Instance(), [this] { ++interstitialsLoaded; });
    AdManager::Instance().InitializeAds();
    Frames(3);
  }

  // Whether one more interstitial loads within some seconds of real time.
  [[nodiscard]] bool AnotherLoads() {
    const int before = interstitialsLoaded;
    return RunUntil([&] { return interstitialsLoaded > before; });
  }

  static int Banners() {
    int count = 0;
    for (const Object& child : Scenes().Persistent().Children()) count += child.name == "BannerCanvas";
    return count;
  }

  static bool IsClosed() { return ObAdMob::IsInterstitialADClosed; }

  int interstitialsLoaded = 0;
};

TEST_F(Ads, ASecondStartMakesNoSecondBannerAndHearsEachLoadOnce) {
  EXPECT_EQ(Banners(), 1);
  EXPECT_FALSE(IsVisible("ad-banner"));
  ASSERT_TRUE(AnotherLoads());
  EXPECT_EQ(interstitialsLoaded, 1);

  AdManager::Instance().InitializeAds();
  Frames(3);
  EXPECT_EQ(Banners(), 1);
  ASSERT_TRUE(AnotherLoads());
  Wait(device::FullScreenAd::loadSeconds);
  EXPECT_EQ(interstitialsLoaded, 2);

  AdManager::Instance().ShowBannerAds();
  EXPECT_TRUE(IsVisible("ad-banner"));
  // 1080 / 7.5 pixels high, in canvas units 750 across.
  EXPECT_FLOAT_EQ(AdManager::Instance().GetBannerAdHeight(), 100);
  AdManager::Instance().HideBannerAds();
  EXPECT_FALSE(IsVisible("ad-banner"));
}

TEST_F(Ads, TheClosedFlagIsDownOnlyWhileAnInterstitialShows) {
  // Asked for before it has loaded, none shows and nobody waits.
  AdManager::Instance().ShowInterstitialAds();
  EXPECT_TRUE(IsClosed());
  ASSERT_TRUE(AnotherLoads());
  AdManager::Instance().ShowInterstitialAds();
  EXPECT_FALSE(IsClosed());
  Do("tap ad-close");
  EXPECT_TRUE(IsClosed());

  // The next takes its time to load, so one asked for at once shows nothing.
  Frames(2);
  AdManager::Instance().ShowInterstitialAds();
  EXPECT_TRUE(IsClosed());
  EXPECT_FALSE(IsVisible("ad-close"));
  ASSERT_TRUE(AnotherLoads());
  EXPECT_EQ(interstitialsLoaded, 2);

  Do("offline");
  AdManager::Instance().ShowInterstitialAds();
  EXPECT_TRUE(IsClosed());
  EXPECT_FALSE(IsVisible("ad-close"));
}

// House ads never pay, so the report is checked on a payment such as an ad service makes.
TEST_F(Ads, APaidImpressionIsReportedWithItsFiveParametersInOrder) {
  const device::FullScreenAd ad(device::FullScreenAd::Kind::Interstitial, "unit-7");
  LogPaidImpression(
      {.micros = 1500, .currency = "EUR", .precision = device::AdValue::Precision::PublisherProvided}, ad);
  EXPECT_THAT(
      ReadFile(device::AnalyticsService::File()).value_or(""),
      testing::HasSubstr(R"("event":"paid_ad_impression","parameters":{"valuemicros":1500,"currency":"EUR",)"
                         R"("precision":"PublisherProvided","adunitid":"unit-7","network":"house"})"));
}

TEST_F(Ads, SwitchedOffNoneLoadsAndWhoeverWaitsGoesOn) {
  config.settings = R"({"adsEnabled": false})";
  Launch();
  EXPECT_EQ(Banners(), 0);
  EXPECT_EQ(AdManager::Instance().GetBannerAdHeight(), 0);
  AdManager::Instance().ShowInterstitialAds();
  EXPECT_TRUE(IsClosed());

  int closed = 0;
  AppOpenAdManager::Instance().SetCallback([&] { ++closed; });
  AppOpenAdManager::Instance().LoadAd();
  ASSERT_TRUE(RunUntil([&] { return closed == 1; }));
  EXPECT_FALSE(AppOpenAdManager::Instance().IsAdAvailable());
}

TEST_F(Ads, AnAppOpenAdShowsOnceLoadedAndReportsItsClose) {
  int closed = 0;
  AppOpenAdManager::Instance().SetCallback([&] { ++closed; });
  AppOpenAdManager::Instance().ShowAppOpenAd();
  EXPECT_FALSE(IsVisible("ad-close"));
  AppOpenAdManager::Instance().LoadAd();
  ASSERT_TRUE(RunUntil([] { return AppOpenAdManager::Instance().isShowingAd; }));
  Do("tap ad-close");
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(AppOpenAdManager::Instance().IsAdAvailable());
}

// Over the ad it would take the tap meant for the ad's close button.
TEST_F(Ads, AnAlertThatComesWhileAnInterstitialShowsWaitsForItToClose) {
  scenes::RegisterMessages();
  ASSERT_TRUE(AnotherLoads());
  AdManager::Instance().ShowInterstitialAds();
  ObNativePopupController::ShowPopupNormal("", "network_not_connected", {});
  Frames(3);
  EXPECT_FALSE(IsVisible("alert-ok"));
  Do("tap ad-close");
  Frames(2);
  EXPECT_TRUE(IsVisible("alert-ok"));
  EXPECT_FALSE(IsVisible("ad-close"));

  // One that is already up stays above an ad that opens after it.
  ASSERT_TRUE(AnotherLoads());
  AdManager::Instance().ShowInterstitialAds();
  Do("tap alert-ok\ntap ad-close");
  EXPECT_TRUE(IsClosed());
}

}  // namespace
}  // namespace framework
