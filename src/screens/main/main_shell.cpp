/*
 * Ties the main screen together: which panel is shown, which top window and tab go with it, and
 * which content is refreshed on the way. A tab tap runs through OnTab to
 * UIManagerBridge::ActivePanel, which switches the panel and then has its manager update it; other
 * code enters through the two bridges. Every panel change raises panelShown, which the no-internet
 * cover listens to. Arrays of panels, top windows and toggles are indexed by the value of
 * PanelType, so their order must follow that enum.
 */
#include "screens/main/main_shell.h"

#include "content/storage/coloring_cache_data_store_manager.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/preferences.h"
#include "engine/web/web.h"
#include "framework/app/coloring_utility.h"
#include "framework/services/account/membership_manager.h"
#include "framework/services/ad_manager.h"
#include "framework/sound/coloring_sound_manager.h"
#include "framework/ui/loading_screen_manager.h"
#include "screens/main/gallery_tab.h"
#include "screens/main/home_tab.h"
#include "screens/main/library_tab.h"
#include "screens/main/mypage_tab.h"

namespace screens {

using namespace engine;
using framework::AdManager;
using framework::ColoringParameters;
using framework::ColoringUtility;

float AdAreaWidth() { return framework::IsTablet() ? 960 : 720; }

void ColoringPanelManager::DisableAllPanel() {
  for (const auto& panel : panels) panel->SetActive(false);
}

void ColoringPanelManager::Show(PanelType type) {
  // Hiding all first means that only one panel is on, whichever was shown before.
  DisableAllPanel();
  panels.at(static_cast<std::size_t>(type))->SetActive(true);
  // Set before the event, so that a listener asking Shown() gets the new panel.
  shown_ = type;
  panelShown.Raise(type);
}

void UIManagerBridge::Awake() {
  ColoringUtility::SetOrientation(ColoringUtility::DesiredOrientation::Portrait);
  if (const auto sound = framework::ColoringSoundManager::Instance()) {
    sound->PlayBGM(framework::SoundParameter::BGM);
  }
}

void UIManagerBridge::OnEnable() {
  if (const auto loading = framework::LoadingScreenManager::Instance()) loading->HideLoading();
}

void UIManagerBridge::Start() {
  // TabBarUIManager::Start calls through this instance without testing it, so this Start has to
  // run before that one.
  instance = this;
  AdmobSetting();
}

// With both keys unset, the first run shows no interstitial and sets IsStartApplication at the
// end. The second finds that key and only sets IsFirstEndInterstitialADs. From the third on,
// ShowInterstitialAds is called, as long as both keys stay 1.
void UIManagerBridge::AdmobSetting() {
  auto& ads = AdManager::Instance();
  if (Preferences().GetInt(ColoringParameters::IsStartApplication) == 1) {
    if (Preferences().GetInt(ColoringParameters::IsFirstEndInterstitialADs) == 1) {
      ads.ShowInterstitialAds();
    } else {
      Preferences().SetInt(ColoringParameters::IsFirstEndInterstitialADs, 1);
      Preferences().Save();
    }
  }
  ShowBannerWithItsRoom(*mypageContentManager);
  // Set after the test above, so that a run does not count itself.
  Preferences().SetInt(ColoringParameters::IsStartApplication, 1);
}

// The panel is switched on before its content is updated. The home panel needs no call here
// because HomeContentManager fills itself when enabled. Top windows and tab marks are not touched;
// callers change those themselves.
void UIManagerBridge::ActivePanel(PanelType type) {
  switch (type) {
    case PanelType::HOME:
      panelManager->ChangeToHomePanel();
      break;
    case PanelType::COLORING:
      panelManager->ChangeToColoringPanel();
      categoryFilterContentManager->SetCategoryFilterButtonUI();
      break;
    case PanelType::GALLERY:
      panelManager->ChangeToGalleryPanel();
      galleryContentManager->AlignGalleryContent();
      break;
    case PanelType::INTERACTIVE:
      panelManager->ChangeToInteractivePanel();
      break;
    case PanelType::MYPAGE:
      panelManager->ChangeToMyPagePanel();
      mypageContentManager->SyncMyPageView();
      break;
  }
}

void UIManagerBridge::RefreshHomeContent() { homeContentManager->RefreshHomePanel(); }

void UIManagerBridge::RefreshColoringContent(const std::string& categoryID) {
  coloringContentManager->SetColoringContentByCategoryID(categoryID);
}

bool UIManagerBridge::IsGalleryEmpty() const { return galleryContentManager->IsGalleryEmpty(); }

void UIManagerBridge::ShowEmptyGalleryView() { galleryContentManager->ShowGalleryEmptyView(); }

std::array<Handle<Toggle>, 5> TabBarUIManager::Toggles() const {
  return {homeToggleBtn, colorToggleBtn, galleryToggleBtn, interactiveToggleBtn, mypageToggleBtn};
}

void TabBarUIManager::Start() {
  const auto toggles = Toggles();
  for (std::size_t i = 0; i < toggles.size(); ++i) {
    const auto type = static_cast<PanelType>(i);
    // The type is captured by value, so each toggle keeps its own panel.
    toggles[i]->onValueChanged.Subscribe(*this, [this, type](bool isOn) { OnTab(type, isOn); });
  }
  SetInitHomeView();
  moreappBtn->onClick.Subscribe(*this, [] {
    framework::PlayButtonSound();
    framework::MembershipManager::MoveMoreApps();
  });
}

// Comes up on the panel last recorded in panelTypeBefore. The toggle is set without notifying,
// since OnTab would otherwise play the button sound and activate the panel a second time.
void TabBarUIManager::SetInitHomeView() {
  const PanelType before = *ColoringParameters::panelTypeBefore;
  // The tab that is on is that of the panel shown.
  Toggles().at(static_cast<std::size_t>(before))->SetIsOnWithoutNotify(true);
  UIManagerBridge::Instance()->ActivePanel(before);
  SetActiveTopPanel(before, true);
}

void TabBarUIManager::SetActiveTopPanel(PanelType type, bool isActive) {
  // With isActive false this leaves no top window on at all.
  DisableAllTopPanels();
  topPanels.at(static_cast<std::size_t>(type))->SetActive(isActive);
}

void TabBarUIManager::DisableAllTopPanels() {
  for (const auto& panel : topPanels) panel->SetActive(false);
}

void TabBarUIManager::OnTab(PanelType type, bool isOn) {
  // When one toggle going on puts another off, the off call must come first: it hides all top
  // windows, including one just opened.
  if (!isOn) {
    DisableAllTopPanels();
    return;
  }
  framework::PlayButtonSound();
  UIManagerBridge& bridge = *UIManagerBridge::Instance();
  // The exchange reads and clears the flag in one step, so a pending refresh runs once. It is
  // reached only for the home tab, so other tabs leave the flag standing.
  if (type == PanelType::HOME && std::exchange(*ColoringParameters::isNeedRefreshHome, false)) {
    bridge.RefreshHomeContent();
  }
  if (type == PanelType::COLORING && std::exchange(*ColoringParameters::isNeedRefreshLibrary, false)) {
    const std::string& category = content::ColoringCacheDataStoreManager::Instance().selectedCategoryID;
    // With nothing selected there is nothing to refresh; ActivePanel below then picks the first
    // category.
    if (!category.empty()) bridge.RefreshColoringContent(category);
  }
  bridge.ActivePanel(type);
  *ColoringParameters::panelTypeBefore = type;
  SetActiveTopPanel(type, true);
}

void TabbarUIBridge::SetActiveTopPanel(PanelType type, bool isActive) {
  tabbarUIMgr->SetActiveTopPanel(type, isActive);
  MarkTab(type);
}

// Changes only the look of the tab bar; no panel is shown and no toggle is set.
void TabbarUIBridge::MarkTab(PanelType type) {
  switch (type) {
    case PanelType::HOME:
      return tabbarMgr->ActiveHomeTabbar();
    case PanelType::COLORING:
      return tabbarMgr->ActiveColorTabbar();
    case PanelType::GALLERY:
      return tabbarMgr->ActiveGalleryTabbar();
    case PanelType::INTERACTIVE:
      return tabbarMgr->ActiveInteractiveTabbar();
    case PanelType::MYPAGE:
      return tabbarMgr->ActiveMyPageTabbar();
  }
}

void NoInternetManager::Awake() {
  if (framework::IsTablet()) mainCanvasScaler->SetReferenceResolution(framework::tabletReferenceSize);
  // Hidden until Start knows whether the network was there.
  noInternetPanel->SetActive(false);
}

void NoInternetManager::Start() {
  // Read once, so losing or regaining the network later does not change the cover.
  isOffline_ = !*ColoringParameters::isInternetReachable;
  panelManager->panelShown.Subscribe(*this, &NoInternetManager::Cover);
  // A panel may have been shown before the subscription, as ColoringPanelManager shows home in its
  // Awake, so the present one is checked directly.
  Cover(panelManager->Shown());
  retryBtn->onClick.Subscribe(*this, &NoInternetManager::Retry);
}

void NoInternetManager::Cover(PanelType shown) {
  // Offline, going from home to the gallery hides the cover and going on to coloring brings it
  // back.
  noInternetPanel->SetActive(isOffline_ && (shown == PanelType::HOME || shown == PanelType::COLORING));
}

void NoInternetManager::Retry() {
  // While there is still no network the tap does nothing and the cover stays.
  if (Web().IsReachable()) Scenes().LoadAsync(ColoringParameters::IntroScene);
}

void BottomAreaUIManager::Start() {
  if (framework::IsTablet()) myPageBottomRectTransform->SetSize({1000, 288});
}

}  // namespace screens
