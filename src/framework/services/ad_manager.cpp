/*
 * Connects the screens' ad calls to one persistent controller, which is made on first use.
 * Initialisation tags the requests, loads the banner and an interstitial and hides the banner. A
 * finished interstitial load then travels from the ad object through the controller's event to
 * AdManager's own.
 */
#include "framework/services/ad_manager.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace framework {

using namespace engine;

AdMobManager& AdMobManager::Instance() {
  if (AdmobObj) return *instane;
  AdmobObj = Scenes().Persistent().Instantiate("AdmobManager", [](Object& object) {
    object.Add<Canvas>().sortOrder = 10;
    instane = object.Add<AdMobManager>();
    Object& background = object.AddChild("BackGround", {.sizeDelta = Screen().Size()});
    background.Add<Shape>().color = colors::black.WithAlpha(0.3f);
    background.SetActive(false);
  });
  return *instane;
}

void AdMobManager::AdsSetting() {
  // The tags come first, so that the loads below already run under them.
  SetupForAdsTags();
  if (!obAdMob->HasBanner()) obAdMob->LoadBanner();
  obAdMob->LoadInterstitalAd();
  loadDone_ = obAdMob->interstitalAdLoadDone.Subscribe([this] { interstitalInitDone.Raise(); });
}

void AdMobManager::SetupForAdsTags() {
  device::AdRequests() = {.childDirected = true, .underAgeOfConsent = true};
}

void AdMobManager::SetAdsStyle(AdsStyle sa) {
  adsStyle = sa;
  if (sa == AdsStyle::Banner) obAdMob->ShowBanner();
  if (sa == AdsStyle::Interstitial) obAdMob->ShowInterstitalAd();
}

void AdManager::InitializeAds() {
  device::InitializeAds([self = Handle(this)] {
    AdMobManager& controller = AdMobManager::Instance();
    controller.AdsSetting();
    controller.HideBanner();
    // This AdManager may be gone by the time the platform calls back, so only the link to its
    // event depends on the handle.
    if (!self) return;
    self->interstitialLoaded_ = controller.interstitalInitDone.Subscribe([self] { self->initDone.Raise(); });
  });
}

}  // namespace framework
