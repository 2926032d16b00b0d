/*
 * Supplies the app's own adverts: a banner strip along the bottom, and a full-screen poster that
 * serves both the interstitial and the app-open advert. RegisterHouseAds ties a builder to each
 * device path, and a builder fills the object it is handed. The interstitial's builder picks its
 * poster from a list by a running counter, the app-open one passes a fixed poster, and both go
 * through BuildPoster.
 */
#include "device/ads.h"
#include "engine/core/run_state.h"
#include "engine/storage/translations.h"
#include "engine/ui/motion.h"
#include "scenes/device/device_screens.h"
#include "scenes/pieces/controls.h"
#include "scenes/pieces/sounds.h"

namespace scenes {

using namespace engine;

namespace {

struct Poster {
  std::string_view art;
  // The translations of its two lines are this key with "_title" and "_text".
  std::string_view key;
  Color ground;
};

constexpr Poster welcome{"Art/pomberry", "ad_welcome", theme::blush};
constexpr std::array interstitials{
    Poster{"Art/pomberry-painting", "ad_painting", theme::sky},
    Poster{"Art/mandala", "ad_mandala", theme::blush},
    Poster{"Art/pomberry", "ad_break", theme::sun},
};

void AdLabel(Object& parent, const Place& place) {
  Object& tag = Box(parent, "ad-label", place, theme::ink, 12).Owner();
  Label(tag, "text", Whole(), Translate("ad_label"), {theme::smallSize, theme::white}).wraps = false;
}

// Nothing on it reacts, so a stray tap does no harm.
void BuildBanner(Object& object) {
  MakeCanvas(object, theme::layer::banner);
  Shape& strip = Box(object, "ad-banner", BottomStrip(100), theme::sand);
  strip.raycastTarget = true;
  Object& card = Box(strip.Owner(), "card", Centred(696, 84), theme::sky, 22).Owner();
  Art(card, "art", Left(18, {76, 76}), "Art/pomberry");
  // The insets keep the text clear of its neighbours: the art ends at 18 + 76 = 94 and the text
  // starts at 104, while the ad label takes 20 + 72 = 92 of the 108 kept free on the right.
  Label(card, "text", Inset({104, 108, 4, 4}), Translate("ad_banner_text"), {.size = 26});
  AdLabel(card, Right(20, {72, 38}));
}

void Sparkles(Object& parent) {
  struct Sparkle {
    Vec2 at;
    float size;
    std::string_view icon;
  };
  for (const auto& [at, size, icon] : {Sparkle{{-280, 400}, 64, "star"}, Sparkle{{270, 350}, 48, "sparkle"},
                                       Sparkle{{-290, -90}, 44, "sparkle"}, Sparkle{{285, -60}, 60, "heart"},
                                       Sparkle{{-90, 500}, 36, "sparkle"}}) {
    Icon(parent, Centred(size, size, at), icon, theme::white);
  }
}

void BuildPoster(Object& object, const Poster& poster) {
  auto& sheet = object.Add<device::Sheet>();
  MakeCanvas(object, theme::layer::fullScreenAd);
  // Starting at scale 1 keeps the ground over the whole screen as it comes in; the disc's art has
  // a PopIn of its own.
  object.Add<PopIn>().fromScale = 1;
  object.Add<Shape>().color = poster.ground;
  sheet.backdrop = object.Add<Modal>();

  Sparkles(object);
  Object& disc =
      MakeRaised(object.AddChild("disc", Centred(560, 560, {0, 140})), theme::cream, theme::round).Owner();
  Art(disc, "art", Whole(64), poster.art).Owner().Add<PopIn>().seconds = 0.35f;
  // A string_view cannot be joined to a literal with +, so the key becomes a string before the
  // suffixes go on.
  const std::string key(poster.key);
  Label(object, "title", Centred(640, 80, {0, -230}), Translate(key + "_title"), {.size = 52});
  Label(object, "text", Centred(620, 110, {0, -335}), Translate(key + "_text"), {.size = 32});

  AdLabel(object, TopLeft(32, 64, {84, 48}));
  sheet.closeButton = Clicking(RoundButton(object, "ad-close", "close", TopRight(28, 28, {120, 120})));
}

void BuildInterstitial(Object& object) {
  static RunState<std::size_t> shown;
  // The counter is shared by successive calls: from 0 they take posters 0, 1 and 2, then 0 again,
  // since 3 % 3 is 0.
  BuildPoster(object, interstitials[(*shown)++ % interstitials.size()]);
}

}  // namespace

void RegisterHouseAds() {
  ProvideTemplate(device::BannerAd::path, "BannerCanvas", BuildBanner);
  ProvideTemplate(device::FullScreenAd::interstitialPath, "interstitial", BuildInterstitial);
  ProvideTemplate(device::FullScreenAd::appOpenPath, "appOpenAd",
                  [](Object& object) { BuildPoster(object, welcome); });
}

}  // namespace scenes
