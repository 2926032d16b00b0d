#pragma once

#include <memory>

#include "framework/app/scene_singleton.h"
#include "framework/services/ob_ad_mob.h"

namespace framework {

enum class AdsStyle { Banner, Reward, Vedio, Interstitial, None };

// The persistent controller that owns the platform's ad object.
class AdMobManager : public engine::Component {
 public:
  // Raised each time an interstitial has loaded.
  engine::Event<> interstitalInitDone;
  // The style asked for last.
  AdsStyle adsStyle = AdsStyle::Banner;

  static AdMobManager& Instance();

  // Loads the banner, unless there is one, and an interstitial.
  void AdsSetting();
  // Marks every request as one for a child.
  static void SetupForAdsTags();

  // Shows the banner or an interstitial; the other styles do nothing.
  void SetAdsStyle(AdsStyle sa);
  void HideBanner() { obAdMob->HideBanner(); }
  void DestroyBanner() { obAdMob->DestroyBanner(); }
  [[nodiscard]] float GetBannerHeight() const { return obAdMob->GetBannerHeight(); }

 private:
  static inline engine::Handle<engine::Object> AdmobObj;
  static inline engine::Handle<AdMobManager> instane;

  std::unique_ptr<ObAdMob> obAdMob = std::make_unique<ObAndroidAdMob>();
  engine::Subscription loadDone_;
};

// What the screens call to show ads.
class AdManager final : public SceneSingleton<AdManager> {
 public:
  static constexpr auto fullName = "AdManager";

  // Raised each time an interstitial has loaded.
  engine::Event<> initDone;

  // From the next frame on there is a banner, which stays hidden until a screen shows it.
  void InitializeAds();

  void ShowBannerAds() { AdMobManager::Instance().SetAdsStyle(AdsStyle::Banner); }
  void ShowInterstitialAds() { AdMobManager::Instance().SetAdsStyle(AdsStyle::Interstitial); }
  void HideBannerAds() { AdMobManager::Instance().HideBanner(); }
  // In canvas units; 0 without a banner.
  [[nodiscard]] float GetBannerAdHeight() const { return AdMobManager::Instance().GetBannerHeight(); }

  // Unlike the other singletons it leaves the frame rate alone.
  void Awake() override {}

 private:
  engine::Subscription interstitialLoaded_;
};

}  // namespace framework
