/*
 * Adjusts widgets to the device. Some components choose between phone and tablet values through
 * IsTablet, while others go by the safe area, one exact screen size or the height of the ad
 * banner. Each works alone, on its own object or on those it was given.
 */
#include "framework/ui/layout_components.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "framework/app/fixed_constant_data.h"
#include "framework/services/ad_manager.h"

namespace framework {

using namespace engine;

namespace {

float ByDevice(int onPhone, int onTablet) { return static_cast<float>(IsTablet() ? onTablet : onPhone); }

// Without making the ad facade, whose presence tells the older screens that there are ads.
float BannerHeight() {
  // Without the facade the banner counts as 0 high, and RaiseAboveBanner adds only the padding.
  const Object* ads = Scenes().Find(AdManager::fullName);
  return ads ? ads->Require<AdManager>().GetBannerAdHeight() : 0;
}

}  // namespace

void ApplyCanvasResolScaler::Awake() { Owner().Require<Canvas>().SetReferenceResolution(ReferenceSize()); }

void FitRectSizer::Start() {
  if (!modifyWidth && !modifyHeight) return;
  // With only modifyWidth set and a phone width of 300, a phone gets {300, 0}.
  const Vec2 size{modifyWidth ? ByDevice(phoneRectWidthSize, tabletRectWidthSize) : 0,
                  modifyHeight ? ByDevice(phoneRectHeightSize, tabletRectHeightSize) : 0};
  for (const auto& rect : rects) rect->transform.sizeDelta = size;
}

void ObjectChanger::Start() {
  // Both go off first, so the result does not depend on what the scene had set.
  phoneObj->SetActive(false);
  tabletObj->SetActive(false);
  (IsTablet() ? tabletObj : phoneObj)->SetActive(true);
}

void TextModifier::Start() { text->fontSize = ByDevice(phoneTextSize, tabletTextSize); }

void FitToSafeAreaScreen::Refresh() {
  // Repeated calls rewrite the anchors only when the safe area has changed.
  if (Screen().safeArea != LastSafeArea) ApplySafeArea(Screen().safeArea);
}

void FitToSafeAreaScreen::ApplySafeArea(const Rect& area) {
  LastSafeArea = area;
  RectTransform& panel = Owner().transform;
  // Anchors are fractions of the screen: on 1000 x 2000, an area from (0, 100) to (1000, 1900)
  // gives (0, 0.05) and (1, 0.95).
  panel.anchorMin = area.min / Vec2(Screen().Size());
  panel.anchorMax = area.max / Vec2(Screen().Size());
}

void ChangeAccordingOther::Update() {
  targetRect->transform.sizeDelta = Vec2(-2 * LRPadding, Owner().Size().y);
}

// The width is read before the assignment replaces it.
void PopupSizeController::Start() { scrollViewRect->transform.sizeDelta = {-154, scrollViewRect->Size().x}; }

// Only this orientation counts: 2208 x 1768 gives false.
bool IsFoldableScreen() { return Screen().Size() == IVec2(1768, 2208); }

void Relocator::Start() {
  if (IsFoldableScreen()) {
    LogInfo("Galaxy ZFold Resolution");
    if (relocateEvent == Kind::ScaleOnFoldable) Owner().transform.scale = Vec2(58);
    if (relocateEvent == Kind::RaiseOnFoldable) Raise(0);
  }
  if (relocateEvent == Kind::RaiseAboveBanner) Raise(BannerHeight());
}

void Relocator::Raise(float distance) {
  Vec2& position = Owner().transform.position;
  // x becomes 0 whatever it was. With y at 10, a distance of 50 and a padding of 5, y becomes 65.
  position = {0, position.y + distance + static_cast<float>(paddingSize)};
}

void CustomTextUnderline::CreateUnderLine(Text& line) const {
  // A single underscore is measured first, as the unit for the count.
  line.text.assign(1, '_');
  const float count = std::nearbyint(Owner().Require<Text>().PreferredWidth() / line.PreferredWidth());
  // A text 96 wide over underscores 10 wide gives 9.6, rounded to 10. If the underscore measures
  // 0, the quotient is not finite and the single one stays.
  if (std::isfinite(count) && count > 1) line.text.assign(static_cast<std::size_t>(count), '_');
}

// Looked up in Awake because Start already writes to it.
void CustomTextUnderline::Awake() { linkText = Handle(Owner().Find("underline"))->Require<Text>(); }

void AspectRatioMatchSize::Start() { Screen().fullScreen = false; }

}  // namespace framework
