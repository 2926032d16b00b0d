/*
 * Loads an app-open ad, shows it once it arrives and tells the caller when it is over. A failed
 * load, a failed presentation and a closed ad all end in Finish, so the caller waits for one
 * callback whatever happens.
 */
#include "framework/services/app_open_ad_manager.h"

#include "engine/core/log.h"
#include "engine/storage/settings.h"
#include "framework/services/ob_ad_mob.h"

namespace framework {

using namespace device;
using namespace engine;

RunState<AppOpenAdManager> AppOpenAdManager::instance;

const std::string& AppOpenAdManager::AD_UNIT_ID() { return Settings().Text("appOpenAdUnit"); }

void AppOpenAdManager::LoadAd() {
  // This drops an ad held so far without running the close callback, which only Finish does.
  Forget();
  const auto onLoaded = [this](std::unique_ptr<FullScreenAd> ad, const AdError& error) {
    if (!ad) {
      LogInfo("Failed to load the app open ad: {}", error.message);
      return Finish();
    }
    appOpenAds = std::move(ad);
    ShowAppOpenAd();
  };
  FullScreenAd::Load(FullScreenAd::Kind::AppOpen, AD_UNIT_ID(), onLoaded);
}

void AppOpenAdManager::ShowAppOpenAd() {
  if (!appOpenAds || appOpenAds->IsShowing()) return;
  FullScreenAd& ad = *appOpenAds;
  ad.fullScreenClosed.Subscribe(ad, [this] {
    LogInfo("Closed app open ad");
    Finish();
  });
  ad.fullScreenFailed.Subscribe(ad, [this](const AdError& error) {
    LogInfo("Failed to present the ad reason: {}", error.message);
    Finish();
  });
  ad.fullScreenOpened.Subscribe(ad, [this] {
    LogInfo("Displayed app open ad");
    isShowingAd = true;
  });
  ad.impressionRecorded.Subscribe(ad, [] { LogInfo("Recorded ad impression"); });
  ad.paid.Subscribe(ad, [&ad](const AdValue& value) { LogPaidImpression(value, ad); });
  ad.Show();
}

void AppOpenAdManager::Forget() {
  isShowingAd = false;
  appOpenAds.reset();
}

void AppOpenAdManager::Finish() {
  // The state is cleared before the callback runs, so the callback already finds IsAdAvailable and
  // isShowingAd false.
  Forget();
  if (m_adsCloseEvent) m_adsCloseEvent();
}

}  // namespace framework
