#include "device/ads.h"

#include "device/service.h"
#include "engine/application.h"
#include "engine/core/run_state.h"
#include "engine/screen.h"
#include "engine/storage/settings.h"
#include "engine/web/web.h"

namespace device {

using namespace engine;

namespace {

const AdError switchedOff{"Ads are switched off"};
const AdError offline{"There is no network"};

bool AreAdsEnabled() { return Settings().Flag("adsEnabled"); }

}  // namespace

AdRequestConfiguration& AdRequests() {
  static RunState<AdRequestConfiguration> configuration;
  return *configuration;
}

void InitializeAds(std::function<void()> done) { Application().Post(std::move(done)); }

Ad::~Ad() {
  if (view_) view_->Destroy();
}

void BannerAd::Load() {
  Application().Post([self = Handle(this)] {
    if (self) self->FinishLoading();
  });
}

float BannerAd::HeightInPixels() const {
  // A wide screen gets a flatter strip.
  constexpr int widestPhone = 1480;
  const float aspect = Screen().Width() > widestPhone ? 9.6f : 7.5f;
  return AreAdsEnabled() ? static_cast<float>(Screen().Width()) / aspect : 0;
}

void BannerAd::SetVisible(bool isVisible) {
  isVisible_ = isVisible;
  if (view_) view_->SetActive(isVisible);
}

void BannerAd::FinishLoading() {
  if (!AreAdsEnabled()) return loadFailed.Raise(switchedOff);
  if (!view_) view_ = Resources().Instantiate(path, Scenes().Persistent());
  if (!view_) return loadFailed.Raise({"There is no banner to show"});
  SetVisible(isVisible_);
  loaded.Raise(response);
}

void FullScreenAd::Load(Kind kind, std::string unit, LoadCallback done) {
  Application().Post([kind, unit = std::move(unit), done = std::move(done)] {
    if (!AreAdsEnabled()) return done(nullptr, switchedOff);
    if (!Web().IsReachable()) return done(nullptr, offline);
    done(std::make_unique<FullScreenAd>(kind, unit), {});
  });
}

bool FullScreenAd::CanShow() const { return !wasShown_ && Web().IsReachable(); }

void FullScreenAd::Show() {
  Sheet* sheet =
      CanShow() ? OpenView<Sheet>(kind_ == Kind::AppOpen ? appOpenPath : interstitialPath) : nullptr;
  if (!sheet) return fullScreenFailed.Raise({"The ad cannot be shown"});
  wasShown_ = true;
  view_ = sheet->Owner();
  sheet->closed.Subscribe(*this, [this] { fullScreenClosed.Raise(); });
  fullScreenOpened.Raise();
  impressionRecorded.Raise();
}

}  // namespace device
