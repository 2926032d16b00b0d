/*
 * Draws and erases on a mandala board, where one touch acts on sixteen places at once, and checks
 * the cover texture that holds the lines. The board is opened at a chosen resolution before a tool
 * is used, and strokes are given in shares of its size, so the same points fit each resolution.
 */
#include "painting/modes/mandala_modes.h"

#include "painting/canvas/texture_utils.h"
#include "support/board_fixture.h"

namespace painting {
namespace {

using namespace engine;
using support::SamePixels;

class Mandala : public support::BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    PlaceMandala();
  }

  void Open(int resolution) {
    board->boardResolution = IVec2(resolution);
    dynamic_cast<MandalaDrawingBoard&>(*board).InitializeMandalaBoard();
  }

  [[nodiscard]] const Texture& Drawing() const { return *board->GetCoverTexture(); }

  // How many of a point's sixteen places hold a fully opaque line.
  [[nodiscard]] int InkedImagesOf(Vec2 uv) const {
    int count = 0;
    for (int turn = 0; turn < 8; ++turn) {
      for (const float mirror : {1.0f, -1.0f}) {
        // The point is taken relative to the centre, mirrored or not, turned by a multiple of 45
        // degrees and set back around 0.5; eight turns times two mirrors give the sixteen places.
        const Vec2 image = Affine::Placing(Vec2(0.5f), {mirror, 1}, turn * 45.0f)(uv - 0.5f);
        const IVec2 pixel(image * Vec2(Drawing().Size()));
        count += Drawing().At(pixel.x, pixel.y).a == 255;
      }
    }
    return count;
  }
};

TEST_F(Mandala, DrawsAndErasesSixteenTimesAndARestingFingerChangesNothing) {
  Open(1024);
  auto& pen = Use<MandalaDrawMode>();
  BeginStroke({0.6f, 0.52f});
  Move({0.9f, 0.62f});
  const Texture drawn = Drawing();
  Frames(20);
  pen.SetTextrueMandalaed(*board->GetCoverTexture());
  Lift();
  EXPECT_TRUE(SamePixels(Drawing(), drawn));
  // Halfway from 0.6 to 0.9 the line has gone from 0.52 to 0.57, so this point is on it; 0.53 at
  // the same place across is about 41 pixels off at 1024.
  EXPECT_EQ(InkedImagesOf({0.75f, 0.57f}), 16);
  EXPECT_EQ(InkedImagesOf({0.75f, 0.53f}), 0);

  Use<MandalaEraserMode>();
  Press({0.75f, 0.57f});
  const Texture erased = Drawing();
  Frames(20);
  Lift();
  EXPECT_TRUE(SamePixels(Drawing(), erased));
  EXPECT_EQ(InkedImagesOf({0.75f, 0.57f}), 0);
  EXPECT_EQ(InkedImagesOf({0.87f, 0.61f}), 16);

  EXPECT_EQ(Steps(), 2);
  board->paintHistorySaver->Undo(board->GetCoverTexture());
  EXPECT_TRUE(SamePixels(Drawing(), drawn));
}

TEST_F(Mandala, EvenAFlungLineClosesCellsForColoring) {
  Open(2048);
  Use<MandalaDrawMode>();
  Stroke({{0.95f, 0.3f}, {0.7f, 0.95f}});
  const TexturePtr tracking = TextureUtils::ScaleTexture(Drawing(), 700, 700);
  PlaceBoard();
  board->InitializeCell(tracking);
  // A gap in the flung line would let the middle cell run on outwards, so a narrow mask shows that
  // it is closed.
  EXPECT_LT(board->GetMaskTexture({0.5f, 0.5f})->Extent().Width(), 600);
}

TEST_F(Mandala, TheTouchThatOpenedTheScreenDrawsNothing) {
  root->Destroy();
  // The finger is down before the new board exists, so its later moves belong to an old touch.
  Press({0.6f, 0.52f});
  PlaceMandala();
  Open(side);
  Use<MandalaDrawMode>();
  for (int i = 0; i < 10; ++i) Move({0.6f + i * 0.02f, 0.52f});
  Lift();
  EXPECT_EQ(Steps(), 0);
  Stroke({{0.6f, 0.52f}, {0.9f, 0.62f}});
  EXPECT_GT(support::CountOtherThan(clearPixel, Drawing(), Drawing().Bounds()), 0);
}

}  // namespace
}  // namespace painting
