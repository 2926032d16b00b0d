/*
 * Drives the brush tools with simulated touches on a board of two cells and checks paint, undo
 * steps, sounds and touch events. A test picks a tool, sends presses, moves and lifts, and then
 * counts pixels that are no longer white or reads single ones. Positions and brush scales are
 * fractions of the board, while areas for counting are in pixels.
 */
#include "painting/modes/brush_modes.h"

#include "coloring/tools/textured_brush_modes.h"
#include "painting/modes/gradient_brush_mode.h"
#include "scenes/paint/palette.h"
#include "scenes/pieces/controls.h"
#include "support/board_fixture.h"
#include "support/sound_record.h"

namespace painting {
namespace {

using namespace engine;
using support::CountOtherThan;

const Rgba red = scenes::palette::colors.front().ToPixel();

class BrushTools : public support::BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    OpenTwoCells();
  }

  [[nodiscard]] int Painted(const PixelRect& area = {{0, 0}, {side, side}}) const {
    return CountOtherThan(whitePixel, *board->GetMainTexture(), area);
  }
};

TEST_F(BrushTools, EveryBrushStaysInItsCellMakesItsSoundAndUndoesExactly) {
  const auto tools = root->GetAllInChildren<BrushModeBase>();
  const std::vector<std::string> sounds{"eraser", "gradient", "glitter", "crayon", "brush", "spray"};
  ASSERT_EQ(tools.size(), sounds.size());
  // On a white board the eraser would leave nothing to count, so the strokes start from a solid
  // color.
  const Texture before(IVec2(side), Rgba{9, 99, 199, 255});
  board->Resume(before);

  for (std::size_t i = 0; i < tools.size(); ++i) {
    SCOPED_TRACE(sounds[i]);
    const support::SoundRecord record;
    runner->RunMode(*tools[i]);
    tools[i]->ChangeAudioClip();
    Stroke({{0.1f, 0.5f}, {0.9f, 0.6f}});

    const Texture& layer = *board->GetMainTexture();
    EXPECT_GT(CountOtherThan(before.At(0, 0), layer, {{60, 0}, {side / 2, side}}), 200);
    // The stroke runs on to 0.9, well into the second cell, yet nothing from the column just left
    // of the middle onwards may change.
    EXPECT_EQ(CountOtherThan(before.At(0, 0), layer, {{side / 2 - 1, 0}, {side, side}}), 0);
    EXPECT_THAT(record.Sounds(), testing::ElementsAre(testing::Pair(sounds[i], 0.5f)));
    EXPECT_EQ(Steps(), 1);
    // Undoing also gives the next tool an unpainted board.
    board->paintHistorySaver->Undo(board->GetMainTexture());
    EXPECT_TRUE(support::SamePixels(layer, before));
  }
}

TEST_F(BrushTools, AFastStrokeIsAnEvenBand) {
  auto& brush = Use<ColoredBrushMode>();
  for (const float scale : {scenes::palette::finestBrush * 2, scenes::palette::broadestBrush}) {
    board->ResetBoardTexture();
    brush.SetScale(scale);
    Stroke({{0.25f, 0.02f}, {0.25f, 0.98f}});
    const int width = 2 * static_cast<int>(std::lround(scale * side));
    for (int y = 10; y < side - 10; ++y)
      ASSERT_EQ(Painted({{0, y}, {side, y + 1}}), width) << scale << " " << y;
  }
}

TEST_F(BrushTools, GrainSurvivesAnyAmountOfRubbing) {
  const PixelRect middle{{56, 100}, {72, 156}};
  const auto rub = [&](BrushModeBase& tool) {
    board->ResetBoardTexture();
    tool.SetScale(0.08f);
    BeginStroke({0.25f, 0.3f});
    // The finger wobbles sideways by up to 0.008 while it climbs, so the same pixels are rubbed
    // many times. The covered share must still stay below 1.
    for (int i = 0; i < 100; ++i) Move({0.25f + i % 3 * 0.004f, 0.3f + i * 0.004f});
    Lift();
    return static_cast<float>(Painted(middle)) / (middle.Width() * middle.Height());
  };
  EXPECT_THAT(rub(Use<coloring::CrayonTexturedBrushMode>()), testing::FloatNear(0.85f, 0.12f));
  EXPECT_THAT(rub(Use<coloring::SprayTexturedBrushMode>()), testing::FloatNear(0.6f, 0.2f));
}

TEST_F(BrushTools, ATapOrAPinchLeavesNoMarkButEndsAStroke) {
  int ups = 0;
  Use<ColoredBrushMode>().onTouchUp.Subscribe(*board, [&] { ++ups; });
  Tap({0.2f, 0.2f});
  EXPECT_EQ(ups, 1);

  Press({0.2f, 0.2f});
  Move({0.21f, 0.2f});
  Move({0.22f, 0.2f});
  // The second finger ends the stroke at once. The ten moves after it neither paint nor raise
  // another touch-up, and the tap and this stroke count as one step each.
  Press({0.3f, 0.6f}, 1);
  for (int i = 0; i < 10; ++i) Move({0.23f + i * 0.01f, 0.2f});
  EXPECT_EQ(ups, 2);
  EXPECT_EQ(Steps(), 2);
  EXPECT_EQ(Painted(), 0);
}

TEST_F(BrushTools, AStrokeEndsOnAWidget) {
  scenes::RoundButton(*root, "button", "home", scenes::Centred(88, 88, {-180, 180}));
  Use<ColoredBrushMode>();
  BeginStroke({0.25f, 0.2f});
  Move({0.25f, 0.75f});
  // No lift is sent: moving onto the button ends the stroke by itself, without drawing the stretch
  // that leads there.
  EXPECT_EQ(Steps(), 1);
  EXPECT_EQ(PaintAt({0.25f, 0.5f}), whitePixel);
}

TEST_F(BrushTools, OnlyTheGradientJoinsUpAcrossATripOffTheBoard) {
  Use<ColoredBrushMode>();
  Stroke({{0.1f, 0.9f}, {0.1f, 1.2f}, {0.4f, 0.9f}});
  EXPECT_EQ(PaintAt({0.4f, 0.9f}), red);
  // Halfway along the straight line between the points where the stroke leaves and returns. It is
  // still white when the gradient takes its turn, so paint found there later is the gradient's.
  EXPECT_EQ(PaintAt({0.25f, 0.9f}), whitePixel);

  Use<GradientBrushMode>();
  Stroke({{0.1f, 0.9f}, {0.1f, 1.2f}, {0.4f, 0.9f}});
  EXPECT_NE(PaintAt({0.25f, 0.9f}), whitePixel);
}

TEST_F(BrushTools, TheGradientFollowsTheDistanceTravelledFromStrokeToStroke) {
  auto& tool = Use<GradientBrushMode>();
  tool.ChangeColor({"red", "#ff0", "#00FF00", "cyan", "#0000ff80", "magenta"});
  const auto endsIn = [&](Vec2 from, Vec2 to, Color color) {
    Stroke({from, to});
    const Color found = Color::Of(PaintAt(to));
    EXPECT_LT(glm::length(Vec4(found.r - color.r, found.g - color.g, found.b - color.b, found.a - 1)), 0.08f);
  };
  // Six colors spread over a distance of 1 lie 0.2 apart, so 0.1 ends halfway from red to yellow.
  // The next stroke brings the total to 0.8, blue, and the third to 1.2, which wraps to 0.2,
  // yellow. Choosing the tool again starts from zero.
  endsIn({0.1f, 0.1f}, {0.1f, 0.2f}, {1, 0.5f, 0});
  endsIn({0.2f, 0.1f}, {0.2f, 0.8f}, {0, 0, 1});
  endsIn({0.3f, 0.1f}, {0.3f, 0.5f}, {1, 1, 0});
  Use<GradientBrushMode>();
  endsIn({0.4f, 0.1f}, {0.4f, 0.2f}, {1, 0.5f, 0});
}

TEST_F(BrushTools, DabCountsFollowTheSettingAndSurviveASizeOfZero) {
  auto& brush = Use<ColoredBrushMode>();
  brush.interpolSetting = {};
  struct Row {
    float scale, distance;
    unsigned dabs;
  };
  // The third row is held at 30, although dabs spaced as in the second would need far more. A size
  // of zero makes no edit at all.
  for (const Row row : {Row{0.05f, 0.02f, 1}, {0.05f, 0.09f, 3}, {0.01f, 0.8f, 30}, {0, 0.5f, 0}}) {
    brush.SetScale(row.scale);
    BeginStroke({0.25f, 0.1f});
    // Taken after the stroke has begun, so that just the edits of the move are counted.
    const auto edits = board->GetMainTexture()->Version();
    Move({0.25f, 0.1f + row.distance});
    EXPECT_EQ(board->GetMainTexture()->Version() - edits, row.dabs) << row.distance;
    Lift();
  }
}

TEST_F(BrushTools, OnlyTheSprayDoublesItsSize) {
  auto& spray = Use<coloring::SprayTexturedBrushMode>();
  auto& crayon = Use<coloring::CrayonTexturedBrushMode>();
  // Doubling 0.03 would give 0.06, but the spray does not go below 0.1 here; 0.2 doubles to 0.4.
  for (const auto& [size, sprayed] : {std::pair{0.03f, 0.1f}, {0.2f, 0.4f}}) {
    SetScaleOfTools(std::vector<Handle<ColoringModeBase>>{spray, crayon}, size);
    EXPECT_FLOAT_EQ(spray.Scale(), sprayed);
    EXPECT_FLOAT_EQ(crayon.Scale(), size);
  }
}

TEST_F(BrushTools, NothingPaintsOnceItsToolIsStoppedInactiveGoneOrUnready) {
  const std::function<void(ColoredBrushMode&)> ends[] = {
      [&](ColoredBrushMode&) { runner->Stop(); },
      [&](ColoredBrushMode&) { runner->RunMode(root->Add<GradientBrushMode>()); },
      [](ColoredBrushMode& tool) { tool.Owner().SetActive(false); },
      [](ColoredBrushMode& tool) { tool.Destroy(); },
  };
  for (const auto& end : ends) {
    // One of the endings switches the tool's owner off, so the list is switched on again for the
    // next round. Destroying the tool comes last, since later rounds would need it.
    root->Find("modeList")->SetActive(true);
    Use<ColoredBrushMode>();
    end(Use<ColoredBrushMode>());
    Frames();
    Stroke({{0.1f, 0.1f}, {0.3f, 0.3f}});
    // Neither count can be negative, so a sum of zero means no paint and no undo step.
    EXPECT_EQ(Painted() + Steps(), 0);
  }
}

}  // namespace
}  // namespace painting
