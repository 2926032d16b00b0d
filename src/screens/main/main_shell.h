#pragma once

#include <array>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "framework/app/coloring_parameters.h"
#include "screens/main/tabbar_manager.h"

// The frame of the main screen: five panels, one at a time, under a tab bar, with a top window for each.
namespace screens {

using framework::PanelType;

class HomeBannerManager;
class HomeContentManager;
class CategoryFilterContentManager;
class ColoringContentManager;
class GalleryContentManager;
class MyPageContentManager;

// Shows one panel at a time.
class ColoringPanelManager : public engine::Component {
 public:
  // In the order of PanelType.
  std::array<engine::Handle<engine::Object>, 5> panels;

  void ChangeToHomePanel() { Show(PanelType::HOME); }
  void ChangeToColoringPanel() { Show(PanelType::COLORING); }
  void ChangeToGalleryPanel() { Show(PanelType::GALLERY); }
  void ChangeToInteractivePanel() { Show(PanelType::INTERACTIVE); }
  void ChangeToMyPagePanel() { Show(PanelType::MYPAGE); }
  void DisableAllPanel();
  [[nodiscard]] PanelType Shown() const { return shown_; }

  // Raised with the panel that a change shows.
  engine::Event<PanelType> panelShown;

  void Awake() override { ChangeToHomePanel(); }

 private:
  void Show(PanelType type);

  PanelType shown_ = PanelType::HOME;
};

// Where the tabs and panels find one another.
class UIManagerBridge : public engine::Component {
 public:
  engine::Handle<HomeBannerManager> homeBannerManager;
  engine::Handle<HomeContentManager> homeContentManager;
  engine::Handle<CategoryFilterContentManager> categoryFilterContentManager;
  engine::Handle<ColoringContentManager> coloringContentManager;
  engine::Handle<ColoringPanelManager> panelManager;
  engine::Handle<GalleryContentManager> galleryContentManager;
  engine::Handle<MyPageContentManager> mypageContentManager;

  // The main scene's, once it has started.
  [[nodiscard]] static engine::Handle<UIManagerBridge> Instance() { return instance; }

  void Awake() override;
  void OnEnable() override;
  void Start() override;

  // The banner at the bottom, with room kept for it.
  void AdmobSetting();
  void ActivePanel(PanelType type);
  void RefreshHomeContent();
  void RefreshColoringContent(const std::string& categoryID);
  [[nodiscard]] bool IsGalleryEmpty() const;
  void ShowEmptyGalleryView();

 private:
  static inline engine::Handle<UIManagerBridge> instance;
};

// The toggles of the tab bar and the top windows.
class TabBarUIManager : public engine::Component {
 public:
  engine::Handle<engine::Toggle> homeToggleBtn;
  engine::Handle<engine::Toggle> colorToggleBtn;
  engine::Handle<engine::Toggle> galleryToggleBtn;
  engine::Handle<engine::Toggle> interactiveToggleBtn;
  engine::Handle<engine::Toggle> mypageToggleBtn;
  // In the order of PanelType.
  std::array<engine::Handle<engine::Object>, 5> topPanels;
  engine::Handle<engine::Button> moreappBtn;

  void Start() override;

  void SetInitHomeView();
  void SetActiveTopPanel(PanelType type, bool isActive);
  void DisableAllTopPanels();

 private:
  // In the order of PanelType.
  [[nodiscard]] std::array<engine::Handle<engine::Toggle>, 5> Toggles() const;
  void OnTab(PanelType type, bool isOn);
};

// How the panels reach the tab bar.
class TabbarUIBridge : public engine::Component {
 public:
  engine::Handle<engine::Object> tabbarAdArea;
  engine::Handle<TabBarUIManager> tabbarUIMgr;
  engine::Handle<TabbarManager> tabbarMgr;

  [[nodiscard]] static engine::Handle<TabbarUIBridge> Instance() { return instance; }

  void Awake() override { instance = this; }
  void Start() override { MarkTab(*framework::ColoringParameters::panelTypeBefore); }

  void IsShowTabbarADArea(bool isShow) { tabbarAdArea->SetActive(isShow); }
  void SetTabbarSizeArea(float width, float height) { tabbarAdArea->SetSize({width, height}); }
  void SetActiveTopPanel(PanelType type, bool isActive);
  void MarkTab(PanelType type);

 private:
  static inline engine::Handle<TabbarUIBridge> instance;
};

// When the start found no network, covers the panels that need it and offers to start again. The gallery,
// the mandala and the my page work offline and stay uncovered.
class NoInternetManager : public engine::Component {
 public:
  engine::Handle<engine::Canvas> mainCanvasScaler;
  engine::Handle<engine::Object> noInternetPanel;
  engine::Handle<engine::Button> retryBtn;
  engine::Handle<ColoringPanelManager> panelManager;

  void Awake() override;
  void Start() override;

 private:
  void Cover(PanelType shown);
  void Retry();

  bool isOffline_ = false;
};

// On tablets the bottom of the my page takes a size of its own.
class BottomAreaUIManager : public engine::Component {
 public:
  engine::Handle<engine::Object> myPageBottomRectTransform;

  void Start() override;
};

// The width of the ad room: that of the canvas.
[[nodiscard]] float AdAreaWidth();

}  // namespace screens
