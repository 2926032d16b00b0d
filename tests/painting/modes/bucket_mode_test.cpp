/*
 * Puts simulated fingers on a painting board and judges the bucket by the pixels it leaves, the
 * undo steps recorded and its touch events. Each test places or opens a board first and then puts
 * the bucket to work with Use, because touches go to the tool that is at work. The two-cell board
 * is split down the middle, so a point's horizontal place decides which cell it fills.
 */
#include "painting/modes/bucket_mode.h"

#include "painting/board/svg_cell_coloring_board.h"
#include "painting/canvas/texture_utils.h"
#include "painting/modes/brush_modes.h"
#include "scenes/demo/painting_demos.h"
#include "support/board_fixture.h"

namespace painting {
namespace {

using namespace engine;

using Bucket = support::BoardTest;

TEST_F(Bucket, FillsTheWholeCellAndNoMoreAtBothTrackingSizes) {
  PlaceBoard(scenes::BoardKind::Svg);
  board->boardResolution = IVec2(2048);
  const TexturePtr page = dynamic_cast<SVGCellColoringBoard&>(*board).InitializeWithSVG(scenes::DemoPage());
  const Vec2 corner(0.001f, 0.999f);
  const Texture cell = board->GetMaskTexture(corner)->ToTexture();

  for (const TexturePtr& tracking : {page, TextureUtils::ScaleTexture(*page, 700, 700)}) {
    board->InitializeCell(tracking);
    Use<BucketMode>();
    Tap(corner);
    int bare = 0;
    int spilt = 0;
    const auto paint = board->GetMainTexture()->Pixels();
    const auto lines = page->Pixels();
    const auto wanted = cell.Pixels();
    for (std::size_t i = 0; i < paint.size(); ++i) {
      if (lines[i].a == 255) continue;
      // Green tells paint from bare board: inside the cell it must fall to 30 or less, outside it
      // must stay at 255.
      bare += wanted[i].a != 0 && paint[i].g > 30;
      spilt += wanted[i].a == 0 && paint[i].g < 255;
    }
    // At 700 the very tip of a sharp wedge is finer than the tracking picture.
    EXPECT_LE(bare, tracking == page ? 0 : 20);
    EXPECT_LE(spilt, tracking == page ? 0 : 5);
  }
}

TEST_F(Bucket, IgnoresOnlyARepeatOfItsLastFill) {
  OpenTwoCells();
  auto& bucket = Use<BucketMode>();
  int fills = 0;
  bucket.onTouchDown.Subscribe(bucket, [&] { ++fills; });
  const auto tapFills = [&](Vec2 uv) {
    Tap(uv);
    return std::exchange(fills, 0) == 1;
  };
  EXPECT_TRUE(tapFills({0.2f, 0.2f}));
  // This point lies in the same cell as the first, so the tap is a repeat although the spot
  // differs.
  EXPECT_FALSE(tapFills({0.3f, 0.8f}));
  EXPECT_EQ(Steps(), 1);
  EXPECT_TRUE(tapFills({1, 1}));
  EXPECT_TRUE(tapFills({0.2f, 0.2f}));
  bucket.SetModeColor({0, 0, 1});
  EXPECT_TRUE(tapFills({0.2f, 0.2f}));
  EXPECT_EQ(PaintAt({0.45f, 0.99f}), (Rgba{0, 0, 255, 255}));
  runner->Restart();
  EXPECT_TRUE(tapFills({0.2f, 0.2f}));
}

TEST_F(Bucket, OnlyItsFirstTapWaitsForASecondFinger) {
  OpenTwoCells();
  Use<BucketMode>();
  // The same two-finger touch paints nothing in the first round and one step in the second, when
  // the bucket no longer waits.
  for (const int stepsAfter : {0, 1}) {
    Press({0.2f, 0.2f});
    Press({0.3f, 0.3f}, 1);
    Wait(0.5f);
    Lift(0);
    Lift(1);
    Frames();
    EXPECT_EQ(Steps(), stepsAfter);
  }
}

// Whatever starts a tool while another is at work, the step that has begun ends first, whole and once.
TEST_F(Bucket, AFillOrAStrokeCutShortByAnotherToolEndsWholeAsOneStep) {
  OpenTwoCells();
  auto& bucket = Use<BucketMode>();
  Tap({0.9f, 0.5f});
  Tap({0.2f, 0.5f});
  const Texture whole = *board->GetMainTexture();
  // Both fills are undone and then made again below, the second one interrupted, so that the
  // result can be compared with the whole picture.
  for (int i = 0; i < 2; ++i) board->paintHistorySaver->Undo(board->GetMainTexture());

  auto& brush = *root->GetAllInChildren<ColoredBrushMode>().at(0);
  int fillEnds = 0;
  int strokeEnds = 0;
  bucket.onTouchUp.Subscribe(bucket, [&] { ++fillEnds; });
  brush.onTouchUp.Subscribe(brush, [&] { ++strokeEnds; });
  runner->RunMode(bucket);
  Tap({0.9f, 0.5f});
  Press({0.2f, 0.5f});
  Lift();
  // The fill is still running after the finger has lifted; with the count back at zero, the one
  // end expected below can come only from the switch of tools.
  fillEnds = 0;
  runner->RunMode(brush);
  EXPECT_EQ(fillEnds, 1);
  EXPECT_EQ(Steps(), 2);
  EXPECT_TRUE(support::SamePixels(*board->GetMainTexture(), whole));

  BeginStroke({0.2f, 0.3f});
  Move({0.3f, 0.6f});
  runner->RunMode(bucket);
  EXPECT_EQ(strokeEnds, 1);
  EXPECT_EQ(Steps(), 3);
  Lift();
}

TEST_F(Bucket, LeavesABoardAloneUntilItIsInitialised) {
  PlaceBoard();
  Use<BucketMode>();
  Tap({0.5f, 0.5f});
  EXPECT_EQ(PaintAt({0.5f, 0.5f}), whitePixel);
}

}  // namespace
}  // namespace painting
