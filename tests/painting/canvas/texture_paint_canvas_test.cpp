/*
 * Paints single dabs, runs of dabs, erasures and grabs on a board and reads the pixels back. The
 * fixture gives the board a source picture with two differently colored halves, so a test can tell
 * restored source from fresh paint and the lower half from the upper. Positions are fractions of
 * the board with y pointing up, and most checks sit in the white half, where a mark stands out.
 */
#include "painting/canvas/texture_paint_canvas.h"

#include "painting/canvas/grab_area.h"
#include "scenes/paint/brushes.h"
#include "support/board_fixture.h"

namespace painting {
namespace {

using namespace engine;

constexpr Rgba red{255, 0, 0, 255};
constexpr Rgba green{0, 255, 0, 255};
constexpr Rgba blue{0, 0, 255, 255};

TexturePtr Plain(Rgba pixel) { return std::make_shared<Texture>(IVec2(4), pixel); }

class PaintCanvas : public support::BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    PlaceBoard();
    // Green below and white above.
    const auto source = std::make_shared<Texture>(IVec2(side), whitePixel);
    // Rows are stored from the bottom up, so the first half of the pixels is the lower half of the
    // picture.
    std::ranges::fill(source->EditAll().first(side * side / 2), green);
    board->InitializeCell(nullptr, source);
  }

  TexturePaintCanvas& Canvas() { return board->currentPaintCanvas(); }

  // Pattern, brush texture and color differ, so the resulting pixel shows which of them a blend
  // used. At scale 0.04 a dab reaches 0.04 of the board to each side.
  Brush brush{Plain(blue), 0.04f, Color::Of(red)};
};

TEST_F(PaintCanvas, EachBlendMixesAsItShouldInsideTheDabOnly) {
  using enum ColorBlendType;
  brush.SetPatternTexture(Plain(green));
  const std::pair<ColorBlendType, Rgba> rows[] = {
      {UsePattern, green},
      {UseColor, {255, 127, 127, 255}},
      {UseBrush, blue},
      {NeutralBrush, {128, 0, 127, 255}},
      {NeutralPattern, {128, 127, 0, 255}},
      {AlphaOnly, {255, 255, 255, 128}},
      {EraseByAlpha, clearPixel},
  };
  // The half alpha shows in some blends and not in others: UseColor turns white into 255, 127,
  // 127, while NeutralBrush gives the even mix of red and blue at full strength.
  brush.SetColor({1, 0, 0, 0.5f});
  for (const auto& [blend, result] : rows) {
    SCOPED_TRACE(static_cast<int>(blend));
    Canvas().ResetPaint();
    brush.SetColorBlending(blend);
    EXPECT_TRUE(Canvas().PaintUVDirect(&brush, {0.5f, 0.75f}));
    EXPECT_EQ(PaintAt({0.5f, 0.75f}), result);
    // Just the upper half is counted, since the green source below would count as changed too.
    EXPECT_EQ(support::CountOtherThan(whitePixel, *board->GetMainTexture(), {{0, side / 2}, {side, side}}),
              20 * 20);
  }
}

TEST_F(PaintCanvas, ADabHasASmoothEdgeAndTurnsWithItsAngle) {
  brush.SetRotateAngle(45);
  Canvas().PaintUVDirect(&brush, {0.25f, 0.75f});
  // Turned by 45 degrees, the square reaches 0.04 * 1.414 = 0.057 along the axes. The first point,
  // 0.045 to the right, is now inside; the second, 0.035 off both ways, was inside the upright
  // square and is now outside.
  EXPECT_EQ(PaintAt({0.295f, 0.75f}), red);
  EXPECT_EQ(PaintAt({0.285f, 0.785f}), whitePixel);

  Brush round(scenes::RoundBrush(), 0.04f, colors::black);
  Canvas().PaintUVDirect(&round, {0.75f, 0.75f});
  const auto isGrey = [](Rgba pixel) { return pixel.r > 40 && pixel.r < 215 && pixel.r == pixel.g; };
  EXPECT_GT(std::ranges::count_if(board->GetMainTexture()->Pixels(), isGrey), 20);
}

// A texture coordinate that falls halfway between two pixels takes the even one.
TEST_F(PaintCanvas, ADabHalfwayBetweenTwoPixelsLandsOnTheEvenOne) {
  const auto paintedAt = [&](float pixel) {
    Canvas().ResetPaint();
    Canvas().PaintUVDirect(&brush, Vec2(pixel / side, 0.75f));
    // Returned as a copy, because the next call resets and repaints the same board.
    return *board->GetMainTexture();
  };
  // The two ties go opposite ways, 100.5 down and 101.5 up, so always rounding up or always
  // rounding down would fail one of them.
  for (const auto& [halfway, even] : {std::pair{100.5f, 100.0f}, {101.5f, 102.0f}}) {
    SCOPED_TRACE(halfway);
    EXPECT_TRUE(support::SamePixels(paintedAt(halfway), paintedAt(even)));
  }
}

TEST_F(PaintCanvas, ARunOfDabsSkipsItsStartAndPassesThroughItsColours) {
  // The end point is passed before the start. Two dabs fall at 0.4 and 0.7, halfway and all the
  // way through the colors, and the brush keeps the last color.
  Canvas().PaintInterpolation(&brush, {0.7f, 0.75f}, {0.1f, 0.75f}, 2, {{Color::Of(red), Color::Of(blue)}});
  EXPECT_EQ(PaintAt({0.1f, 0.75f}), whitePixel);
  EXPECT_EQ(PaintAt({0.4f, 0.75f}), (Rgba{128, 0, 128, 255}));
  EXPECT_EQ(PaintAt({0.7f, 0.75f}), blue);
  EXPECT_EQ(brush.Color(), Color::Of(blue));
}

TEST_F(PaintCanvas, HandlersChangeACopyOfTheBrushAndHearOfEmptyCallsToo) {
  int ends = 0;
  Canvas().OnPaintStart.Subscribe(*board,
                                  [](TexturePaintCanvas&, Brush& copy) { copy.SetColor(colors::black); });
  Canvas().OnPaintEnd.Subscribe(*board, [&](TexturePaintCanvas&) { ++ends; });
  Canvas().PaintUVDirect(&brush, {0.2f, 0.8f});
  EXPECT_EQ(PaintAt({0.2f, 0.8f}), colors::black.ToPixel());
  EXPECT_EQ(brush.Color(), Color::Of(red));

  Brush shapeless(nullptr, 1, colors::black);
  EXPECT_TRUE(Canvas().PaintUVDirect(&shapeless, {0.8f, 0.8f}));
  EXPECT_TRUE(Canvas().PaintUVDirect(&brush, {0.8f, 0.8f}, [](const auto&) { return false; }));
  EXPECT_FALSE(Canvas().PaintUVDirect(nullptr, {0.8f, 0.8f}));
  EXPECT_EQ(PaintAt({0.8f, 0.8f}), whitePixel);
  // The dab, the brush without a texture and the call refused by its callback each raise the end
  // event; the call with a null brush does not.
  EXPECT_EQ(ends, 3);
}

TEST_F(PaintCanvas, ErasingPaintsTheSourceBackForOneCall) {
  Brush broad(Plain(blue), 1, Color::Of(red));
  Canvas().PaintUVDirect(&broad, {0.5f, 0.5f});
  Canvas().eraserDebug = true;
  Canvas().EraseUVDirect(&brush, {0.5f, 0.5f});
  // The erased dab spans 0.46 to 0.54 and so crosses the border between the source's halves, while
  // 0.6 lies outside it and stays red.
  EXPECT_EQ(PaintAt({0.5f, 0.47f}), green);
  EXPECT_EQ(PaintAt({0.5f, 0.53f}), whitePixel);
  EXPECT_EQ(PaintAt({0.5f, 0.6f}), red);
  Canvas().PaintUVDirect(&brush, {0.5f, 0.5f});
  EXPECT_EQ(PaintAt({0.5f, 0.47f}), red);
}

TEST_F(PaintCanvas, AGrabBeyondTheEdgeFollowsItsWrapMode) {
  using enum GrabArea::GrabTextureWrapMode;
  // The grab lies wholly above the board. Clamp takes the white top edge, Repeat wraps 1.2 to 0.2
  // in the green half, and Clip keeps the white but clears its alpha.
  const std::pair<GrabArea::GrabTextureWrapMode, Rgba> rows[] = {
      {Clamp, whitePixel}, {Repeat, green}, {Clip, {255, 255, 255, 0}}};
  for (const auto& [mode, result] : rows) {
    Texture grabbed(IVec2(4));
    GrabArea::Clip({Plain(blue), 0.1f, board->boardTexture, {0.5f, 1.2f}, 0, mode}, grabbed);
    EXPECT_EQ(grabbed.At(1, 1), result);
  }
}

TEST_F(PaintCanvas, PaintsAtWorldPositionsOrNearThem) {
  const Rect rect = board->Owner().WorldRect();
  EXPECT_TRUE(Canvas().Paint(&brush, Vec3(rect.At({0.2f, 0.7f}), 0)));
  EXPECT_EQ(PaintAt({0.2f, 0.7f}), red);
  EXPECT_TRUE(Canvas().Paint(&brush, *MainCamera().Raycast(rect.At({0.6f, 0.1f}))));
  EXPECT_EQ(PaintAt({0.6f, 0.1f}), red);

  const Texture before = *board->GetMainTexture();
  // A point off the surface is logged and still painted at a nearby place, so the call succeeds; a
  // position that is not a number fails.
  EXPECT_TRUE(Canvas().Paint(&brush, Vec3(rect.At({0.9f, 0.9f}), 0.5f)));
  EXPECT_FALSE(support::SamePixels(*board->GetMainTexture(), before));
  EXPECT_THAT(LogText(), testing::HasSubstr("Could not get the point on the surface."));
  EXPECT_FALSE(Canvas().Paint(&brush, Vec3(NAN)));
}

TEST_F(PaintCanvas, FindsTexturesByMaterialName) {
  EXPECT_EQ(Canvas().GetMainTexture("Board (Instance)"), board->boardTexture);
  EXPECT_EQ(Canvas().GetPaintMainTexture("Other"), nullptr);
  const TexturePtr replacement = Plain(blue);
  Canvas().SetPaintMainTexture("Board", replacement);
  EXPECT_EQ(board->GetMainTexture(), replacement);
}

}  // namespace
}  // namespace painting
