/*
 * Checks components that choose sizes, objects, text and positions by the size of the screen. A
 * case sets the screen size, relaunches so that it applies, spawns an object carrying the
 * components and reads the results after a frame. The tables hold the input beside the expected
 * values, so a new size or kind is tested by adding a row.
 */
#include "framework/ui/layout_components.h"

#include "engine/ui/canvas.h"
#include "framework/services/ad_manager.h"
#include "scenes/device/device_screens.h"
#include "support/engine_fixture.h"

namespace framework {
namespace {

using namespace engine;

using LayoutComponents = support::EngineTest;

TEST_F(LayoutComponents, AScreen1480PixelsWideGetsThePhoneValues) {
  // The two widths sit on either side of the limit: 1480 still gives the phone's 100, 20 and 720,
  // one pixel more the tablet's 200, 30 and 960.
  const std::tuple<int, float, float, float> screens[] = {{1480, 100, 20, 720}, {1481, 200, 30, 960}};
  for (const auto& [width, rectWidth, fontSize, referenceWidth] : screens) {
    config.screenSize = {width, 2048};
    Relaunch();
    Object& root = Spawn([](Object& object) {
      object.Add<Canvas>();
      object.Add<ApplyCanvasResolScaler>();
      auto& sizer = object.Add<FitRectSizer>();
      sizer.rects = {object.AddChild("rect", {.sizeDelta = {5, 5}})};
      sizer.modifyWidth = true;
      sizer.phoneRectWidthSize = 100;
      sizer.tabletRectWidthSize = 200;
      sizer.phoneRectHeightSize = 7;
      auto& changer = object.Add<ObjectChanger>();
      changer.phoneObj = object.AddChild("phone");
      changer.tabletObj = object.AddChild("tablet");
      auto& modifier = object.Add<TextModifier>();
      modifier.text = object.AddChild("label").Add<Text>();
      modifier.phoneTextSize = 20;
      modifier.tabletTextSize = 30;
    });
    Frames();
    // With only modifyWidth set, the height becomes 0: neither the 5 it started with nor the phone
    // height of 7.
    EXPECT_EQ(root.Find("rect")->transform.sizeDelta, Vec2(rectWidth, 0)) << width;
    EXPECT_EQ(root.Find("tablet")->IsActive(), width > 1480) << width;
    EXPECT_EQ(root.Find("phone")->IsActive(), width == 1480) << width;
    EXPECT_EQ(root.Find("label")->Require<Text>().fontSize, fontSize) << width;
    EXPECT_EQ(root.Require<Canvas>().ReferenceResolution().x, referenceWidth) << width;
  }
}

TEST_F(LayoutComponents, ARelocatorMovesOnTheFoldableOnlyUnlessItMakesRoomForTheBanner) {
  using enum Relocator::Kind;
  // From (5, 20) with a padding of 10, RaiseOnFoldable gives (0, 30) at 1768x2208: y grows by the
  // padding and x drops to 0. ScaleOnFoldable leaves the position alone there and changes the
  // scale.
  const std::tuple<IVec2, Relocator::Kind, Vec2, float> cases[] = {
      {{1080, 1920}, RaiseOnFoldable, {5, 20}, 1},  {{1080, 1920}, RaiseAboveBanner, {0, 130}, 1},
      {{1080, 1920}, ScaleOnFoldable, {5, 20}, 1},  {{1768, 2208}, RaiseOnFoldable, {0, 30}, 1},
      {{1768, 2208}, ScaleOnFoldable, {5, 20}, 58},
  };
  for (const auto& [screen, kind, position, scale] : cases) {
    config.screenSize = screen;
    Relaunch();
    scenes::RegisterHouseAds();
    AdManager::Instance().InitializeAds();
    Frames(2);
    Object& moved = Spawn([kind](Object& object) {
      object.transform.position = {5, 20};
      auto& relocator = object.Add<Relocator>();
      relocator.relocateEvent = kind;
      relocator.paddingSize = 10;
    });
    Frames();
    const auto at = testing::Message() << screen.x << " " << static_cast<int>(kind);
    EXPECT_EQ(moved.transform.position, position) << at;
    EXPECT_EQ(moved.transform.scale, Vec2(scale)) << at;
  }
}

}  // namespace
}  // namespace framework
