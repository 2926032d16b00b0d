/*
 * Checks how touches reach an interactive object on a canvas with ObBaseFramework: dragging,
 * tapping, bans and clearing. SetUp builds a 1000 by 2000 screen with one Toy, whose overrides
 * count taps and releases for the tests to read.
 */
#include "engine/ui/canvas.h"
#include "framework/ui/ob_base_framework.h"
#include "framework/ui/ob_base_interactive.h"
#include "support/engine_fixture.h"

namespace framework {
namespace {

using namespace engine;

struct Toy : ObBaseInteractive {
  void DoAnim() override { ++taps; }
  void TouchEndedEvent() override { ++releases; }

  int taps = 0;
  int releases = 0;
};

class TouchDispatch : public support::EngineTest {
 protected:
  void SetUp() override {
    config.screenSize = {1000, 2000};
    Relaunch();
    Spawn([this](Object& canvas) {
      canvas.Add<Canvas>();
      canvas.Add<ObBaseFramework>();
      toy = canvas.AddChild("toy", {.sizeDelta = {50, 50}}).Add<Toy>();
      toy->Col = toy->Owner().Add<Collider>();
      toy->anim = toy->Owner().Add<Animator>();
      toy->touchBenTime = 1;
    });
  }

  static testing::Matcher<Vec2> IsAt(float x, float y) {
    return testing::Truly([=](Vec2 point) { return glm::distance(point, Vec2(x, y)) < 1; });
  }

  Handle<Toy> toy;
};

TEST_F(TouchDispatch, AnObjectFollowsTheFingerUpToTheMarginAndIsReachedThereFromTheCorner) {
  Do("drag 100 100 300 300");
  EXPECT_THAT(toy->Owner().WorldPosition(), IsAt(500, 1000));
  // Touch y runs downwards and world y upwards, so this drag aims at about (0, 1) and is held at
  // (100, 200), a tenth of each side.
  Do("drag 500 1000 0 1999");
  EXPECT_THAT(toy->Owner().WorldPosition(), IsAt(100, 200));
  Do("drag 0 1999 999 0");
  EXPECT_THAT(toy->Owner().WorldPosition(), IsAt(950, 1900));
  // The first drag began away from the toy, so it counts no release.
  EXPECT_EQ(toy->releases, 2);
}

TEST_F(TouchDispatch, TapsAreIgnoredForAWhileAfterOneAndDuringABan) {
  Do("tap 500 1000\n tap 500 1000");
  EXPECT_EQ(toy->taps, 1);
  Wait(1);
  ObBaseFramework::TouchBen(2);
  Do("drag 500 1000 200 200");
  EXPECT_EQ(toy->taps, 1);
  // The toy is still hit at its old place, so the banned drag did not move it either.
  Do("wait 2\n tap 500 1000");
  EXPECT_EQ(toy->taps, 2);
}

TEST_F(TouchDispatch, ClearingLetsGoOfWhatAFingerHolds) {
  Input().Press(1, {500, 1000});
  Frames();
  *ObBaseFramework::isTouchClear = true;
  Input().Move(1, {300, 300});
  Frames(3);
  EXPECT_THAT(toy->Owner().WorldPosition(), IsAt(500, 1000));
}

}  // namespace
}  // namespace framework
