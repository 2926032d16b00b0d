#pragma once

#include <functional>
#include <memory>

#include "device/ads.h"
#include "engine/core/run_state.h"

namespace framework {

// Shows a full-screen ad at start-up and reports when it is gone.
class AppOpenAdManager final : public engine::Tracked {
 public:
  // It is kept for the run, so capture a Handle and test it, never `this`.
  using onAdsClocedEvent = std::function<void()>;

  // Runs when the ad was closed, and when it could not be loaded or shown.
  onAdsClocedEvent m_adsCloseEvent;
  bool isShowingAd = false;

  static AppOpenAdManager& Instance() { return *instance; }
  [[nodiscard]] static const std::string& AD_UNIT_ID();

  void SetCallback(onAdsClocedEvent closeEvent) { m_adsCloseEvent = std::move(closeEvent); }
  [[nodiscard]] bool IsAdAvailable() const { return appOpenAds != nullptr; }

  // Shows the ad as soon as it has loaded.
  void LoadAd();
  void ShowAppOpenAd();

 private:
  void Forget();
  void Finish();

  static engine::RunState<AppOpenAdManager> instance;

  std::unique_ptr<device::FullScreenAd> appOpenAds;
};

}  // namespace framework
