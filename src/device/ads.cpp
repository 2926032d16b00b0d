/*
 * Plays the part of an ad service with the app's own templates. Banners load through a post to the
 * application, full-screen ads through a timed queue, and both report by callback or event. Each
 * ad owns the view it puts up and destroys it in its destructor. Full-screen views are also listed
 * centrally, so that IsFullScreenAdShowing can tell other code, such as the alert queue, to wait.
 */
#include "device/ads.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "device/service.h"
#include "engine/application.h"
#include "engine/core/run_state.h"
#include "engine/scene/clock.h"
#include "engine/screen.h"
#include "engine/storage/settings.h"
#include "engine/web/web.h"

namespace device {

using namespace engine;

namespace {

const AdError switchedOff{"Ads are switched off"};
const AdError offline{"There is no network"};

bool AreAdsEnabled() { return Settings().Flag("adsEnabled"); }

// Hands over each answer once its time has come, by the clock that widgets go by.
class Delays : public Component {
 public:
  void After(double seconds, std::function<void()> answer) {
    waiting_.push_back({Time().UnscaledNow() + seconds, std::move(answer)});
  }

  void Update() override {
    // Partition moves the due answers to the end of the list, without keeping their order. They
    // are taken out before any is called, because an answer may call After and so change the list.
    const auto due = std::ranges::partition(waiting_, [](const Waiting& one) { return !one.IsDue(); });
    std::vector<Waiting> answers(std::make_move_iterator(due.begin()), std::make_move_iterator(due.end()));
    waiting_.erase(due.begin(), due.end());
    for (Waiting& one : answers) one.answer();
  }

 private:
  struct Waiting {
    double time;
    std::function<void()> answer;

    [[nodiscard]] bool IsDue() const { return Time().UnscaledNow() >= time; }
  };

  std::vector<Waiting> waiting_;
};

// The views of the full-screen ads that have been shown; an empty or inactive one has gone.
std::vector<Handle<Object>>& ShownFullScreenAds() {
  static RunState<std::vector<Handle<Object>>> shown;
  return *shown;
}

}  // namespace

bool IsFullScreenAdShowing() {
  auto& shown = ShownFullScreenAds();
  // Views that have gone are dropped here, so the list is tidied whenever somebody asks.
  std::erase_if(shown, [](const Handle<Object>& view) { return !view || !view->IsActive(); });
  return !shown.empty();
}

AdRequestConfiguration& AdRequests() {
  static RunState<AdRequestConfiguration> configuration;
  return *configuration;
}

void InitializeAds(std::function<void()> done) { Application().Post(std::move(done)); }

Ad::~Ad() {
  // The view may have gone already, so the handle is tested first.
  if (view_) view_->Destroy();
}

void BannerAd::Load() {
  // Holds a handle, not a bare pointer, as the banner may be destroyed before the post runs.
  Application().Post([self = Handle(this)] {
    if (self) self->FinishLoading();
  });
}

float BannerAd::HeightInPixels() const {
  // A wide screen gets a flatter strip.
  constexpr int widestPhone = 1480;
  // A screen 1080 wide gives 1080 / 7.5 = 144 pixels, and one 1920 wide gives 1920 / 9.6 = 200.
  const float aspect = Screen().Width() > widestPhone ? 9.6f : 7.5f;
  return AreAdsEnabled() ? static_cast<float>(Screen().Width()) / aspect : 0;
}

void BannerAd::SetVisible(bool isVisible) {
  // Remembered even without a view: a Hide during loading takes effect when FinishLoading applies
  // it.
  isVisible_ = isVisible;
  if (view_) view_->SetActive(isVisible);
}

void BannerAd::FinishLoading() {
  if (!AreAdsEnabled()) return loadFailed.Raise(switchedOff);
  // A repeated Load keeps the view it has and only reports again.
  if (!view_) view_ = Resources().Instantiate(path, Scenes().Persistent());
  if (!view_) return loadFailed.Raise({"There is no banner to show"});
  SetVisible(isVisible_);
  loaded.Raise(response);
}

void FullScreenAd::Load(Kind kind, std::string unit, LoadCallback done) {
  // Setting and network are tested when the delay ends, so a change while waiting decides the
  // answer.
  Service<Delays>().After(loadSeconds, [kind, unit = std::move(unit), done = std::move(done)] {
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
  // Set only once a view has opened, so a failed Show does not use up the ad.
  wasShown_ = true;
  view_ = sheet->Owner();
  // Listed before fullScreenOpened is raised, so a listener that asks already finds the ad
  // showing.
  ShownFullScreenAds().push_back(view_);
  sheet->closed.Subscribe(*this, [this] { fullScreenClosed.Raise(); });
  fullScreenOpened.Raise();
  impressionRecorded.Raise();
}

}  // namespace device
