/*
 * Takes a banner and an interstitial through loading, showing and closing, and reports their paid
 * impressions to analytics. An interstitial goes from the load request through KeepInterstitial,
 * which subscribes the handlers, to ShowInterstitalAd. Its closing or its failure to show asks for
 * the next one. The loading flag and the check for a showing ad keep these steps from overlapping.
 */
#include "framework/services/ob_ad_mob.h"

#include "device/analytics.h"
#include "engine/storage/settings.h"
#include "framework/app/fixed_constant_data.h"

namespace framework {

using namespace device;
using namespace engine;

void LogPaidImpression(const AdValue& value, const Ad& ad) {
  // The names are indexed by the number of the enum value, so 1 gives "Estimated". With a number
  // above 3, at() throws instead of reading past the array.
  constexpr std::array precisions{"Unknown", "Estimated", "PublisherProvided", "Precise"};
  Analytics().LogEvent("paid_ad_impression", {{"valuemicros", value.micros},
                                              {"currency", value.currency},
                                              {"precision", precisions.at(static_cast<int>(value.precision))},
                                              {"adunitid", ad.unitId},
                                              {"network", ad.response.network}});
}

ObAdMob::ObAdMob(std::string_view bannerSetting, std::string_view interstitialSetting)
    : adUnitID_Banner(Settings().Text(bannerSetting)),
      adUnitID_interstitial(Settings().Text(interstitialSetting)) {}

void ObAdMob::LoadBanner() {
  // A second call replaces the banner, and the handlers have to be subscribed anew because they
  // belong to the banner object.
  bannerView = std::make_unique<BannerAd>(adUnitID_Banner);
  bannerView->Load();
  bannerView->loaded.Subscribe(*this, &ObAdMob::HandleBannerOnLoad);
  bannerView->fullScreenClosed.Subscribe(*this, &ObAdMob::HandleBannerOnClose);
  bannerView->loadFailed.Subscribe(*this, &ObAdMob::HandleBannerFailed);
  bannerView->paid.Subscribe(*this, &ObAdMob::HandleOnPaidEvent);
}

void ObAdMob::ShowBanner() {
  if (bannerView) bannerView->Show();
}

float ObAdMob::GetBannerHeight() const {
  if (!bannerView) return 0;
  // A little more than a phone canvas's 720, which leaves a margin above the banner.
  const float unitsAcross = IsTablet() ? 960 : 750;
  // On a phone screen 1500 pixels wide, a banner 200 pixels high gives 200 * 750 / 1500 = 100
  // units.
  return bannerView->HeightInPixels() * unitsAcross / static_cast<float>(Screen().Width());
}

void ObAdMob::HideBanner() {
  if (bannerView) bannerView->Hide();
}

void ObAdMob::LoadInterstitalAd() {
  // Its closing loads the next; one on its way is not asked for twice.
  if (IsInterstitialShowing() || isLoadingInterstitial_) return;
  // This also drops an ad that is loaded but not yet shown, so there is none at hand until the new
  // one arrives.
  interstitalAd.reset();
  isLoadingInterstitial_ = true;
  FullScreenAd::Load(FullScreenAd::Kind::Interstitial, adUnitID_interstitial,
                     [self = Handle(this)](std::unique_ptr<FullScreenAd> ad, const AdError&) {
                       // The answer may come after this object is gone, which the handle reveals.
                       if (!self) return;
                       // Cleared on failure as well, or no later call could load again. A failed
                       // load is not repeated until someone asks for it.
                       self->isLoadingInterstitial_ = false;
                       if (ad) self->KeepInterstitial(std::move(ad));
                     });
}

void ObAdMob::KeepInterstitial(std::unique_ptr<FullScreenAd> ad) {
  // Storing the new ad would destroy the one on screen, so the new one is dropped instead.
  if (IsInterstitialShowing()) return;
  interstitalAd = std::move(ad);
  interstitalAd->fullScreenClosed.Subscribe(*this, &ObAdMob::HandleInterstitalClosed);
  interstitalAd->fullScreenFailed.Subscribe(*this, &ObAdMob::HandleInterstitalFailed);
  interstitalAd->paid.Subscribe(*this, &ObAdMob::HandleInterstitalAdOnPaidEvent);
  HandleInterstitalOnLoad();
}

void ObAdMob::ShowInterstitalAd() {
  if (IsInterstitialShowing()) return;
  if (!interstitalAd || !interstitalAd->CanShow()) return LoadInterstitalAd();
  // Set before Show, so that a failure reported from within that call leaves the flag true.
  IsInterstitialADClosed = false;
  interstitalAd->Show();
}

void ObAdMob::HandleInterstitalFailed(const AdError& /*error*/) {
  IsInterstitialADClosed = true;
  LoadInterstitalAd();
}

void ObAdMob::HandleInterstitalClosed() {
  IsInterstitialADClosed = true;
  LoadInterstitalAd();
}

}  // namespace framework
