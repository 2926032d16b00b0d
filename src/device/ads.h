#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "device/sheet.h"

// House ads: the app's own art, labelled as ads. They link nowhere and learn nothing about the user. Under
// the setting "adsEnabled": false none loads. Every callback and event comes on the main thread.
namespace device {

struct AdRequestConfiguration {
  bool childDirected = false;
  bool underAgeOfConsent = false;
};

AdRequestConfiguration& AdRequests();

// Calls back at the start of the next frame.
void InitializeAds(std::function<void()> done);

struct AdError {
  std::string message;
};

struct AdResponse {
  std::string network = "house";
};

struct AdValue {
  enum class Precision { Unknown, Estimated, PublisherProvided, Precise };

  std::int64_t micros = 0;
  std::string currency;
  Precision precision = Precision::Unknown;
};

// What all kinds of ad have. Destroying one takes it off the screen.
class Ad : public engine::Tracked {
 public:
  const std::string unitId;
  const AdResponse response;

  engine::Event<> fullScreenClosed;
  // House ads earn nothing, and so never raise this.
  engine::Event<const AdValue&> paid;

 protected:
  explicit Ad(std::string unit) : unitId(std::move(unit)) {}
  ~Ad();

  engine::Handle<engine::Object> view_;
};

// A strip along the bottom of the screen, which shows once it has loaded unless it is hidden.
class BannerAd final : public Ad {
 public:
  static constexpr auto path = "Device/Banner";

  explicit BannerAd(std::string unit) : Ad(std::move(unit)) {}

  engine::Event<const AdResponse&> loaded;
  engine::Event<const AdError&> loadFailed;

  void Load();
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // The room to keep for it, known before it loads.
  [[nodiscard]] float HeightInPixels() const;

 private:
  void SetVisible(bool isVisible);
  void FinishLoading();

  bool isVisible_ = true;
};

// Whether a full-screen ad covers the screen. On a phone it covers the app's own dialogs too, which wait
// under it until it has gone.
[[nodiscard]] bool IsFullScreenAdShowing();

// Covers the screen until it is closed, which it can be at once. Each can be shown once, and not offline.
class FullScreenAd final : public Ad {
 public:
  enum class Kind { Interstitial, AppOpen };
  // Either the ad or the error is empty.
  using LoadCallback = std::function<void(std::unique_ptr<FullScreenAd> ad, const AdError& error)>;

  // The templates, each with a Sheet.
  static constexpr auto interstitialPath = "Device/Interstitial";
  static constexpr auto appOpenPath = "Device/AppOpenAd";

  // As an ad service takes its time to fetch one, the answer comes this many seconds later, on the clock
  // that widgets go by, so that an ad asked for just after another was closed is not there yet.
  static constexpr double loadSeconds = 3;

  static void Load(Kind kind, std::string unit, LoadCallback done);

  FullScreenAd(Kind kind, std::string unit) : Ad(std::move(unit)), kind_(kind) {}

  engine::Event<> fullScreenOpened;
  engine::Event<const AdError&> fullScreenFailed;
  engine::Event<> impressionRecorded;

  [[nodiscard]] bool CanShow() const;
  [[nodiscard]] bool IsShowing() const { return view_ && view_->IsActive(); }
  void Show();

 private:
  Kind kind_;
  bool wasShown_ = false;
};

}  // namespace device
