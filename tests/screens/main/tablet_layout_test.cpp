/*
 * Checks the layout changes for tablets at two levels, over one shared table of screen sizes. The
 * first test builds a small object tree, lets the two layout managers work on it for some frames
 * and compares the result with the phone values that Build() put there. The second opens the real
 * scenes and reads positions and canvas resolutions from them. In both, the screen size goes into
 * config before the relaunch.
 */
#include "engine/scene/scene_manager.h"
#include "framework/app/coloring_parameters.h"
#include "framework/services/ad_manager.h"
#include "screens/main/tablet_ui_change.h"
#include "support/engine_fixture.h"

namespace screens {

using namespace engine;
using framework::ColoringParameters;

namespace {

using TabletLayout = support::EngineTest;

struct Changed {
  Handle<Object> editButton, tabBar, mandalaMotion;
  Handle<Text> title;
  Handle<GridLayout> library;
  Handle<Canvas> canvas;
};

// Builds the objects with their phone values and points both managers at them, so on a phone the
// test expects these values back unchanged. Title and canvas handles are shared between the
// managers and the returned struct.
Changed Build(Object& root) {
  Changed made;
  made.canvas = root.Add<Canvas>();
  auto& main = root.Add<TabletUIChangeManager>();
  auto& top = root.Add<TabletTopPanelUIChangeManager>();
  main.mainCanvasScaler = top.mainCanvasScaler = made.canvas;
  made.editButton = top.galleryEditBtnRectTransform = root.AddChild("edit", {.position = {-5, -5}});
  made.tabBar = top.tabBarRectTransform = root.AddChild("tabbar", {.sizeDelta = {720, 118}});
  made.title = top.galleryText = root.AddChild("title").Add<Text>();
  made.title->fontSize = 40;
  Object& library = root.AddChild("library");
  made.library = main.coloringGridLayoutGroup = library.Add<GridLayout>();
  made.library->columns = 2;
  // The app's own mandala motion is a picture, which it does not scale.
  made.mandalaMotion = main.mandaraMotionTransform = root.AddChild("motion");
  return made;
}

struct Screen {
  int width, height;
  bool tablet, tallest;
};
// The first row sits on the boundary: 1480 is not wider than 1480, so it stays a phone although
// its 2560 pixels of height exceed both tablets. Of the tablets, 2208 against 2048 makes the last
// one the tallest.
constexpr Screen screens[] = {
    {1480, 2560, false, false}, {1536, 2048, true, false}, {1768, 2208, true, true}};

// Wider than 1480 pixels is a tablet, and only the tallest one also scales the mandala.
TEST_F(TabletLayout, EachScreenGetsItsOwnLayout) {
  for (const auto& [width, height, tablet, tallest] : screens) {
    config.screenSize = {width, height};
    Relaunch();
    // Declared outside the lambda because the handles filled in during Spawn are read after the
    // frames have run.
    Changed made;
    Spawn([&](Object& root) { made = Build(root); });
    Frames();
    const auto at = testing::Message() << width << " x " << height;
    EXPECT_EQ(made.canvas->ReferenceResolution(), tablet ? Vec2(960, 1280) : Vec2(720, 1280)) << at;
    EXPECT_EQ(made.tabBar->transform.sizeDelta, tablet ? Vec2(960, 96) : Vec2(720, 118)) << at;
    EXPECT_EQ(made.editButton->transform.position, tablet ? Vec2(-28, -27) : Vec2(-5, -5)) << at;
    EXPECT_EQ(made.title->fontSize, tablet ? 32 : 40) << at;
    EXPECT_EQ(made.library->columns, tablet ? 3 : 2) << at;
    // Build() sets no cell size, so the phone's 100 by 100 is what the grid starts with. The same
    // holds for the motion's scale of 1 below.
    EXPECT_EQ(made.library->cellSize, tablet ? Vec2(274, 300) : Vec2(100, 100)) << at;
    EXPECT_EQ(made.mandalaMotion->transform.scale, tallest ? Vec2(58) : Vec2(1)) << at;
  }
}

class TabletScreens : public support::Journey {
 protected:
  void Open(std::string_view scene) {
    options.firstScene = scene;
    Relaunch();
    Frames(3);
  }
  // Goes through Visible(), so a position can be read only from an object that is on screen; the
  // mandala tab is tapped first for that reason.
  static Vec2 PositionOf(std::string_view name) { return Visible(name).transform.position; }
  static Vec2 Reference() { return Scenes().Find("Canvas")->Require<Canvas>().ReferenceResolution(); }
};

// The mandala screen's buttons take their places on every screen; the check screen takes the tablet canvas;
// only the tallest tablet lifts the main screen's mandala invitation above the banner.
TEST_F(TabletScreens, TheMandalaCheckAndMainScreensTakeTheirLayouts) {
  for (const auto& [width, height, tablet, tallest] : screens) {
    SCOPED_TRACE(testing::Message() << width << " x " << height);
    config.screenSize = {width, height};
    const Vec2 reference = tablet ? Vec2(960, 1280) : Vec2(720, 1280);

    Open(ColoringParameters::MandalaScene);
    EXPECT_EQ(Reference(), reference);
    EXPECT_EQ(PositionOf("colorButton"), Vec2(0, 43));
    EXPECT_EQ(Visible("colorButton").transform.sizeDelta, Vec2(570, 103));
    EXPECT_EQ(PositionOf("homeButton"), Vec2(32, -24));
    EXPECT_EQ(PositionOf("history"), Vec2(0, -26));

    Open(ColoringParameters::ColoringCheckScene);
    EXPECT_EQ(Reference(), reference);

    Open(ColoringParameters::MainScene);
    Do("tap interactiveToggleBtn");
    // The banner height is asked for rather than written down. Both objects rise by the same
    // amount, so their distance of 30 stays: 90 and 120 without a lift, 90 + h and 120 + h with
    // one.
    const float lift = tallest ? framework::AdManager::Instance().GetBannerAdHeight() : 0;
    EXPECT_EQ(PositionOf("mandaraMotion"), Vec2(0, 90 + lift));
    EXPECT_EQ(PositionOf("mandalaBtn"), Vec2(0, 120 + lift));
  }
}

}  // namespace
}  // namespace screens
