/*
 * Switches the visible palette when a tool is pressed and fits the panel around the banner.
 * Handles find the panel by tag when they wake, and their clicks reach ActiveColorPallette, which
 * relies on the fixed order of Lists().
 */
#include "coloring/panel/ui_manager_script.h"

#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "framework/app/fixed_constant_data.h"
#include "framework/services/ad_manager.h"

namespace coloring {

using namespace engine;

namespace {

// Gives an empty handle when no tagged object exists, which the click handler checks for.
Handle<UIManagerScript> TaggedPanel() {
  const Object* object = Scenes().FindWithTag(UIManagerScript::tag);
  return object ? Handle<UIManagerScript>(object->Get<UIManagerScript>()) : Handle<UIManagerScript>();
}

}  // namespace

void UIManagerScript::Awake() {
  if (!Instance) Instance = this;
  WidenOnTablet();
  framework::AdManager::Instance();
  ReserveBannerArea();
}

void UIManagerScript::WidenOnTablet() {
  if (framework::IsTablet() && coloringToolLayoutGroup) {
    coloringToolLayoutGroup->padding.left = coloringToolLayoutGroup->padding.right = 12;
    coloringToolLayoutGroup->spacing = 7;
  }
}

void UIManagerScript::ReserveBannerArea() {
  auto& ads = framework::AdMobManager::Instance();
  ads.SetAdsStyle(framework::AdsStyle::Banner);
  const float bannerHeight = ads.GetBannerHeight();
  adArea->SetActive(true);
  adArea->transform.sizeDelta = {0, bannerHeight};
  if (aboveAdArea) {
    // Moving by half the height while shrinking by all of it keeps a centred object's top edge in
    // place: for a banner of 100 it moves up 50, and its bottom edge rises by 100. The changes add
    // up, so a second call would shift it again.
    aboveAdArea->transform.position.y += bannerHeight / 2;
    aboveAdArea->transform.sizeDelta.y -= bannerHeight;
  }
}

void UIManagerScript::Start() {
  Screen().fullScreen = true;
  for (const auto* list : Lists()) {
    // The gradient palette is left as it stands, as the one shown at first.
    if (list == &gradientBtnList) continue;
    for (const auto& button : *list) button->SetActive(false);
  }
}

void UIManagerScript::OnDisable() { framework::AdMobManager::Instance().HideBanner(); }

void UIManagerScript::ActiveColorPallette(int index) {
  const auto lists = Lists();
  for (std::size_t i = 0; i < lists.size(); ++i) {
    // Tools count from 1 and lists from 0: index 4 shows lists[3], the brush palette. An index
    // outside 1 to 6 hides all six.
    const bool shown = index == static_cast<int>(i) + 1;
    for (const auto& button : *lists[i]) button->SetActive(shown);
  }
}

void ButtonEventHandle::Awake() {
  uiManager = TaggedPanel();
  Owner().Require<Button>().onClick.Subscribe(*this, [this] {
    if (buttonType == ComponentsType::ButtonType::BrushTool && uiManager) {
      // The sibling index is used unchanged, so the gradient button must be at place 1 of its row,
      // not 0.
      uiManager->ActiveColorPallette(Owner().SiblingIndex());
    }
  });
}

void SliderActiveManager::Start() {
  auto& button = Owner().Require<Button>();
  button.onClick.Subscribe(*this, [this, &button] {
    const bool isOpen = sliderPanel->IsActive();
    if (button.image) button.image->sprite = isOpen ? expandMoreSprite : expandLessSprite;
    sliderPanel->SetActive(!isOpen);
  });
}

void TouchEventHandle::Awake() { uiManager = TaggedPanel(); }

}  // namespace coloring
