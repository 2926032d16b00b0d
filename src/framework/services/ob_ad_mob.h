#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "device/ads.h"

namespace framework {

// Sends the analytics event "paid_ad_impression".
void LogPaidImpression(const device::AdValue& value, const device::Ad& ad);

class ObAdMobCustom : public engine::Tracked {
 public:
  virtual ~ObAdMobCustom() = default;
};

// Holds the one banner, and keeps one interstitial loaded. A subclass gives the ad units of its platform.
class ObAdMob : public ObAdMobCustom {
 public:
  // False only from the request of an interstitial until it has been closed or has failed to show.
  static inline std::atomic<bool> IsInterstitialADClosed = true;

  ~ObAdMob() override { IsInterstitialADClosed = true; }

  engine::Event<> interstitalAdLoadDone;

  [[nodiscard]] bool HasBanner() const { return bannerView != nullptr; }

  virtual void LoadBanner();
  virtual void ShowBanner();
  // In canvas units; 0 without a banner.
  [[nodiscard]] virtual float GetBannerHeight() const;
  virtual void DestroyBanner() { bannerView.reset(); }
  virtual void HideBanner();
  virtual void HandleBannerFailed(const device::AdError& /*error*/) {}
  virtual void HandleBannerOnClose() {}
  virtual void HandleBannerOnLoad(const device::AdResponse& /*response*/) {}

  virtual void LoadInterstitalAd();
  // With none at hand it shows nothing, and loads one for the next time.
  virtual void ShowInterstitalAd();
  virtual void HandleInterstitalFailed(const device::AdError& error);
  virtual void HandleInterstitalClosed();
  virtual void HandleInterstitalOnLoad() { interstitalAdLoadDone.Raise(); }

  virtual void HandleOnPaidEvent(const device::AdValue& value) { LogPaidImpression(value, *bannerView); }
  virtual void HandleInterstitalAdOnPaidEvent(const device::AdValue& value) {
    LogPaidImpression(value, *interstitalAd);
  }

 protected:
  // The settings that name the two ad units.
  ObAdMob(std::string_view bannerSetting, std::string_view interstitialSetting);

 private:
  [[nodiscard]] bool IsInterstitialShowing() const { return interstitalAd && interstitalAd->IsShowing(); }
  void KeepInterstitial(std::unique_ptr<device::FullScreenAd> ad);

  std::string adUnitID_Banner;
  std::string adUnitID_interstitial;
  std::unique_ptr<device::BannerAd> bannerView;
  std::unique_ptr<device::FullScreenAd> interstitalAd;
  bool isLoadingInterstitial_ = false;
};

class ObAndroidAdMob final : public ObAdMob {
 public:
  ObAndroidAdMob() : ObAdMob("bannerAdUnit", "interstitialAdUnit") {}
};

class ObIOSAdMob final : public ObAdMob {
 public:
  ObIOSAdMob() : ObAdMob("appleBannerAdUnit", "appleInterstitialAdUnit") {}
};

}  // namespace framework
