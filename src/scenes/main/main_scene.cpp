/*
 * Builds the app's main scene: a column with the top windows, the five tab panels, the tab bar and
 * an area for an advert. BuildMain creates the managers first, then the objects, and connects the
 * two as it goes, so later steps rely on handles set by earlier ones. Home, library, gallery,
 * mandala and my page keep this order in the tabs, the panels and the top windows, which are
 * matched by index. MakeTabbar and TopWindow also stand on their own and return what they made for
 * the caller to connect.
 */
#include "scenes/main/main_scene.h"

#include <fmt/format.h>

#include "content/server/data_download_manager.h"
#include "engine/application.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "engine/storage/translations.h"
#include "framework/ui/simple_popup.h"
#include "scenes/pieces/controls.h"
#include "scenes/pieces/loading_overlay.h"
#include "screens/main/tablet_ui_change.h"
#include "screens/main/tdd.h"

namespace scenes {

using namespace engine;
using namespace screens;

namespace main_scene {

namespace {

// One entry of the tab bar: the object's name, the icon's file name without its extension, and the
// translation key of the label.
struct Tab {
  std::string_view name;
  std::string_view icon;
  std::string_view label;
};

constexpr std::array<Tab, 5> tabs{{{"homeToggleBtn", "home", "tab_home"},
                                   {"colorToggleBtn", "library", "tab_library"},
                                   {"galleryToggleBtn", "gallery", "tab_gallery"},
                                   {"interactiveToggleBtn", "mandala", "tab_mandala"},
                                   {"mypageToggleBtn", "person", "tab_mypage"}}};

// A tab's icon, on a blush pill when it is the chosen tab.
SpritePtr TabFace(std::string_view icon, bool pressed) {
  // A missing icon file gives an empty drawing, so the tab still gets a face, with its pill when
  // chosen.
  std::string drawing = ReadFile(Application().AssetFolder() / fmt::format("resources/Icons/{}.svg", icon))
                            .value_or("<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
  // Just the first white stroke is recoloured, which suits an icon that sets its stroke once at
  // the top. An icon without one keeps its own colours.
  const auto stroke = drawing.find("stroke=\"#fff\"");
  if (stroke != std::string::npos) {
    // 13 is the length of the matched text stroke="#fff", quotes included.
    drawing.replace(stroke, 13,
                    fmt::format("stroke=\"{}\"", SvgColor(pressed ? theme::deepBerry : theme::softInk)));
  }
  // SVG paints in document order, so the pill comes before the icon. The icon's 40 units start at
  // 36 and 12, which centres it in 112 by 64. The drawing goes in as an argument, so braces inside
  // it are not read as placeholders.
  return std::make_shared<Sprite>(SvgImage(fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="112" height="64">{}<svg x="36" y="12" width="40" height="40">{}</svg></svg>)",
      pressed ? fmt::format(R"(<rect width="112" height="64" rx="32" fill="{}"/>)", SvgColor(theme::blush))
              : "",
      drawing)));
}

void BuildTabbar(Object& bar, TabbarUIBridge& bridge, TabBarUIManager& tabBar) {
  // MakeTabbar has to come first, since it fills the toggles copied below. Both managers then
  // refer to the same five toggles.
  TabbarManager& manager = MakeTabbar(bar);
  tabBar.homeToggleBtn = manager.homeBtnToggle;
  tabBar.colorToggleBtn = manager.coloringBtnToggle;
  tabBar.galleryToggleBtn = manager.galleryBtnToggle;
  tabBar.interactiveToggleBtn = manager.interactiveBtnToggle;
  tabBar.mypageToggleBtn = manager.mypageBtnToggle;
  bridge.tabbarMgr = manager;
  bridge.tabbarUIMgr = tabBar;
}

// The tablet's places for the top windows' pieces.
void KeepForTablet(TabletTopPanelUIChangeManager& tablet, const std::array<TopWindowParts, 4>& windows) {
  // The windows come without home, so index 0 is the library, whose fields here are called
  // coloring; index 2 is the mandala, called interactive.
  tablet.coloringIconRectTransform = windows[0].icon;
  tablet.coloringTextRectTransform = windows[0].title.Owner();
  tablet.coloringTitleText = windows[0].title;
  tablet.galleryIconRectTransform = windows[1].icon;
  tablet.galleryTextRectTransform = windows[1].title.Owner();
  tablet.galleryText = windows[1].title;
  tablet.interactiveIconRectTransform = windows[2].icon;
  tablet.interactiveTextRectTransform = windows[2].title.Owner();
  tablet.interactiveTitleText = windows[2].title;
  tablet.mypageIconRectTransform = windows[3].icon;
  tablet.mypageTextRectTransform = windows[3].title.Owner();
  tablet.mypageText = windows[3].title;
}

void BuildHomeTop(Object& home, TabBarUIManager& manager) {
  // The right inset of 120 keeps the title clear of the button in the corner.
  Label(home, "title", Inset({side, 120, 24, 16}), Translate("app_name"),
        {theme::titleSize, theme::deepBerry, TextAlign::Left})
      .wraps = false;
  manager.moreappBtn = RoundButton(home, "moreappBtn", "apps", TopRight(side - 8, 14));
}

void BuildMain(Object& scene) {
  Object& canvas = Page(scene, theme::cream);
  auto& bridge = canvas.Add<UIManagerBridge>();
  auto& tabbarBridge = canvas.Add<TabbarUIBridge>();
  auto& tabBar = canvas.Add<TabBarUIManager>();
  auto& tablet = canvas.Add<TabletUIChangeManager>();
  tablet.mainCanvasScaler = canvas.Require<Canvas>();
  canvas.Add<content::DataDownloadManager>();
  canvas.Add<framework::SimplePopup::SimplePopupManager>();
  LinearLayout& column = MakeColumn(canvas, 0);

  Object& top = canvas.AddChild("topPanels", Sized(0, topHeight));
  Object& panels = canvas.AddChild("panels", Sized(0, 0));
  // The panels ask for no height themselves and, as the filler, get what the other children of the
  // column leave.
  column.filler = panels;
  auto& panelManager = panels.Add<ColoringPanelManager>();
  // Set before the panels are built, because their builders receive this bridge through main.
  bridge.panelManager = panelManager;
  const Panels main{bridge, canvas};

  Object& homeTop = top.AddChild("homeTop", Whole());
  // A braced list is evaluated from left to right, so the windows are also added to the holder in
  // this order.
  const std::array parts{TopWindow(top, "libraryTop", "library", "tab_library"),
                         TopWindow(top, "galleryTop", "gallery", "tab_gallery"),
                         TopWindow(top, "mandalaTop", "mandala", "tab_mandala"),
                         TopWindow(top, "mypageTop", "person", "tab_mypage")};
  const std::array<Handle<Object>, 5> windows{homeTop, parts[0].window, parts[1].window, parts[2].window,
                                              parts[3].window};
  BuildHomeTop(homeTop, tabBar);
  tabBar.topPanels = windows;
  auto& tabletTop = canvas.Add<TabletTopPanelUIChangeManager>();
  tabletTop.mainCanvasScaler = canvas.Require<Canvas>();
  KeepForTablet(tabletTop, parts);

  constexpr std::array names{"homePanel", "libraryPanel", "galleryPanel", "mandalaPanel", "mypagePanel"};
  // All five panels exist before the first one is filled, so the manager's list is complete when
  // the builders run.
  for (std::size_t i = 0; i < names.size(); ++i) panelManager.panels[i] = panels.AddChild(names[i], Whole());
  BuildHomePanel(*panelManager.panels[0], main);
  BuildLibraryPanel(*panelManager.panels[1], main);
  BuildGalleryPanel(*panelManager.panels[2], main, *windows[2]);
  BuildMandalaPanel(*panelManager.panels[3], main);
  BuildMyPagePanel(*panelManager.panels[4], main);
  // Added after the five panels in the same holder, so that it lies over them.
  BuildNoInternetPanel(panels, canvas.Require<Canvas>(), panelManager);

  Object& tabbar = canvas.AddChild("tabbar", Sized(0, tabbarHeight));
  // This sets the bridge's tabbarMgr, which the lines below dereference, so it must run before
  // them.
  BuildTabbar(tabbar, tabbarBridge, tabBar);
  tabletTop.tabBarRectTransform = tabbar;
  // It stands below the tab bar with no height, so it takes no room until something gives it some.
  tabbarBridge.tabbarAdArea = canvas.AddChild("tabbarAdArea", Sized(0, 0));
  tabbarBridge.tabbarMgr->tabbarAdArea = tabbarBridge.tabbarAdArea;
  tabbarBridge.tabbarMgr->guideObject = canvas.AddChild("guide", Sized(0, 0));
  // The guide is a child of the canvas but no part of its column, and starts hidden.
  tabbarBridge.tabbarMgr->guideObject->Add<IgnoresLayout>();
  tabbarBridge.tabbarMgr->guideObject->SetActive(false);

  // Built under the scene and not under the page's canvas, as this panel brings a canvas of its
  // own.
  BuildSucceedDrawPanel(scene);
  LoadingOverlay(scene);
  scene.AddChild("TDD").Add<screens::TDD>();
}

}  // namespace

TabbarManager& MakeTabbar(Object& bar) {
  Shape& ground = Box(bar, "ground", Whole(), theme::white);
  ground.shadow = theme::shadow;
  // Under the row of tabs, not one of them.
  ground.Owner().Add<IgnoresLayout>();
  auto& manager = bar.Add<TabbarManager>();
  bar.tag = TabbarManager::tag;
  auto& group = bar.Add<ToggleGroup>();
  LinearLayout& row = MakeRow(bar, 0);
  row.spreads = true;
  // A tablet's bar is lower, so each tab shares the bar's height between its face and its label.
  row.stretchesAcross = true;
  // These three lists point at the manager's members in the order of the tabs, so the loop can
  // fill all of them by one index. A new or moved tab needs the same change in each list.
  const std::array toggles{&manager.homeBtnToggle, &manager.coloringBtnToggle, &manager.galleryBtnToggle,
                           &manager.interactiveBtnToggle, &manager.mypageBtnToggle};
  const std::array pressed{&manager.pressedHomeBtn, &manager.pressedColoringBtn, &manager.pressedGalleryBtn,
                           &manager.pressedInteractiveBtn, &manager.pressedMypageBtn};
  const std::array labels{&manager.homeBtnTxt, &manager.colorBtnTxt, &manager.galleryBtnTxt,
                          &manager.interactiveBtnTxt, &manager.mypageBtnTxt};
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    Object& tab = bar.AddChild(std::string(tabs[i].name), Sized(136, tabbarHeight));
    auto& toggle = tab.Add<Toggle>();
    toggle.group = group;
    toggle.pressedScale = 0.94f;
    // Face and label meet at 36% of the bar's height. With a bar of 118, the face gets 0.64 * 118
    // - 6, about 69.5, and the label 0.36 * 118 - 4, about 38.5; the 6 and the 4 are the gaps to
    // the bar's edges.
    toggle.image =
        tab.AddChild("face", {{0.5f, 0.36f}, {0.5f, 1}, {0.5f, 1}, {0, -6}, {112, -6}}).Add<Image>();
    // The plain face serves both as the starting picture and as the disabled one, so a disabled
    // tab does not change its look. The chosen face goes to the manager instead.
    toggle.spriteState.disabled = toggle.image->sprite = TabFace(tabs[i].icon, false);
    *pressed[i] = TabFace(tabs[i].icon, true);
    *labels[i] = Label(tab, "label", {{0, 0}, {1, 0.36f}, {0.5f, 0}, {0, 4}, {0, -4}},
                       Translate(tabs[i].label), {.size = 22});
    (*labels[i])->wraps = false;
    *toggles[i] = toggle;
  }
  return manager;
}

// A title with its icon, as every top window but home's has.
TopWindowParts TopWindow(Object& holder, std::string name, std::string_view icon, std::string_view title) {
  Object& window = holder.AddChild(std::move(name), Whole());
  // The icon ends at 32 + 48 = 80, 16 before the title. Both are centred 56 units down, the middle
  // of a top window's 112.
  Image& picture = Icon(window, TopLeft(side, 32, {48, 48}), icon, theme::deepBerry);
  Text& text = Label(window, "title", TopLeft(96, 24, {420, 64}), Translate(title),
                     {theme::titleSize, theme::ink, TextAlign::Left});
  text.wraps = false;
  return {window, picture.Owner(), text};
}

Object& PictureButton(Object& parent, std::string name, const Place& place) {
  Object& card = Card(parent, std::move(name), place);
  // The button is a component of the card itself, so a press anywhere on the card counts, and
  // callers reach it through the returned object.
  card.Add<Button>().pressedScale = 0.95f;
  return card;
}

}  // namespace main_scene

void RegisterMainScene() {
  Scenes().Register(framework::ColoringParameters::MainScene, main_scene::BuildMain);
}

}  // namespace scenes
