#include "framework/services/ad_manager.h"
#include "screens/main/tablet_ui_change.h"
#include "support/engine_fixture.h"

namespace screens {
namespace {

using namespace engine;

using TabletLayout = support::EngineTest;

struct Changed {
  Handle<Object> editButton, tabBar, mandalaMotion, mandalaCheck;
  Handle<Text> title;
  Handle<GridLayout> library;
  Handle<Canvas> canvas;
};

Changed Build(Object& root) {
  Changed made;
  made.canvas = root.Add<Canvas>();
  auto& main = root.Add<TabletUIChangeManager>();
  auto& top = root.Add<TabletTopPanelUIChangeManager>();
  auto& mandala = root.Add<TabletMandalaUIChangeManager>();
  main.mainCanvasScaler = top.mainCanvasScaler = mandala.mainCanvasScaler = made.canvas;
  made.editButton = top.galleryEditBtnRectTransform = root.AddChild("edit", {.position = {-5, -5}});
  made.tabBar = top.tabBarRectTransform = root.AddChild("tabbar", {.sizeDelta = {720, 118}});
  made.title = top.galleryText = root.AddChild("title").Add<Text>();
  made.title->fontSize = 40;
  Object& library = root.AddChild("library");
  made.library = main.coloringGridLayoutGroup = library.Add<GridLayout>();
  made.library->columns = 2;
  made.mandalaMotion = main.mandaraMotionRectTransform = main.mandaraMotionTransform =
      root.AddChild("motion", {.position = {50, 100}});
  made.mandalaCheck = mandala.mandalaCheckBtnRectTransform = root.AddChild("check");
  return made;
}

// Wider than 1480 pixels is a tablet, and only the tallest one also lifts the mandala above the banner.
TEST_F(TabletLayout, EachScreenGetsItsOwnLayout) {
  const std::tuple<int, int, bool, bool> screens[] = {
      {1480, 2560, false, false}, {1536, 2048, true, false}, {1768, 2208, true, true}};
  for (const auto& [width, height, tablet, lifted] : screens) {
    config.screenSize = {width, height};
    Relaunch();
    Changed made;
    Spawn([&](Object& root) { made = Build(root); });
    Frames();
    const auto at = testing::Message() << width << " x " << height;
    EXPECT_EQ(made.canvas->ReferenceResolution(), tablet ? Vec2(960, 1280) : Vec2(720, 1280)) << at;
    EXPECT_EQ(made.tabBar->transform.sizeDelta, tablet ? Vec2(960, 96) : Vec2(720, 118)) << at;
    EXPECT_EQ(made.editButton->transform.position, tablet ? Vec2(-28, -27) : Vec2(-5, -5)) << at;
    EXPECT_EQ(made.title->fontSize, tablet ? 32 : 40) << at;
    EXPECT_EQ(made.library->columns, tablet ? 3 : 2) << at;
    EXPECT_EQ(made.library->cellSize, tablet ? Vec2(274, 300) : Vec2(100, 100)) << at;

    const float banner = framework::AdManager::Instance().GetBannerAdHeight();
    EXPECT_EQ(made.mandalaMotion->transform.position, lifted ? Vec2(0, 100 + banner) : Vec2(50, 100)) << at;
    EXPECT_EQ(made.mandalaMotion->transform.scale, lifted ? Vec2(58) : Vec2(1)) << at;
    // The mandala screen's buttons take their places on every screen.
    EXPECT_EQ(made.mandalaCheck->transform.position, Vec2(0, 43)) << at;
    EXPECT_EQ(made.mandalaCheck->transform.sizeDelta, Vec2(570, 103)) << at;
  }
}

}  // namespace
}  // namespace screens
