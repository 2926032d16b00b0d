#include "painting/zoom/zoom_controller.h"

#include "painting/modes/bucket_mode.h"
#include "support/board_fixture.h"

namespace painting {
namespace {

using namespace engine;

class Zoom : public support::BoardTest {
 protected:
  // One and a half pixels to a unit.
  Zoom() { config.screenSize = {1080, 1920}; }

  // Two fingers side by side; the distances and the shift are shares of the board's width at rest.
  void Pinch(float from, float to, float shift = 0, float y = 0.5f) {
    Press({0.5f - from / 2, 0.5f}, 0);
    Press({0.5f + from / 2, y}, 1);
    // In one leap the fingers would land beside a board that has yet to grow or follow them.
    const int steps = to > from ? 20 : 1;
    for (int step = 1; step <= steps; ++step) {
      const float share = static_cast<float>(step) / steps;
      const float centre = 0.5f + shift * share;
      const float reach = glm::mix(from, to, share) / 2;
      Input().Move(0, {(centre - reach) * 1080, 960});
      Move({centre + reach, y}, 1);
    }
  }

  void LetGo() {
    Lift(0);
    Lift(1);
    Wait(0.35f);
  }

  const RectTransform& Transform() { return board->Owner().transform; }
};

TEST_F(Zoom, FollowsTwoFingersAndSnapsBackOnlyWhenItShould) {
  struct Row {
    float from, to, shift, scale;
    bool snaps;
  };
  OpenTwoCells();
  for (const Row row : {Row{0.3f, 0.2f, 0, 0.8f, true},
                        {0.9f, 0.1f, 0, 0.1f, true},
                        {0.2f, 0.24f, 0.1f, 1.08f, true},
                        {0.2f, 0.3f, 0.61f, 1.2f, true},
                        {0.2f, 0.3f, 0.1f, 1.2f, false}}) {
    SCOPED_TRACE(row.to);
    Pinch(row.from, row.to, row.shift);
    EXPECT_NEAR(Transform().scale.x, row.scale, 1e-4);
    EXPECT_NEAR(board->Owner().WorldPosition().x, 540 + row.shift * 1080, 0.01);
    const RectTransform left = Transform();
    LetGo();
    EXPECT_EQ(Transform().scale, row.snaps ? Vec2(1) : left.scale);
    EXPECT_EQ(Transform().position, row.snaps ? Vec2(0) : left.position);
  }
}

TEST_F(Zoom, NeedsBothFingersOnTheBoardAndPaintingFollowsIt) {
  OpenTwoCells();
  Pinch(0.2f, 0.6f, 0, 1.1f);
  EXPECT_EQ(Transform().scale, Vec2(1));
  LetGo();

  Pinch(0.1f, 3, 0.3f);
  EXPECT_EQ(Transform().scale, Vec2(5));
  LetGo();
  // The line down the middle now lies to the right of this point.
  Use<BucketMode>();
  Tap({0.7f, 0.5f});
  EXPECT_NE(PaintAt({0.1f, 0.1f}), whitePixel);
}

}  // namespace
}  // namespace painting
