/*
 * Checks how a coloring board turns a page into cells, masks and cache keys. Cells are looked up
 * on demand, so a page has to be set before a mask is asked for. The SVG cases render a drawing as
 * the page and also follow the scene change that an empty drawing causes.
 */
#include "painting/board/cell_coloring_board.h"

#include "engine/graphics/codecs.h"
#include "painting/board/svg_cell_coloring_board.h"
#include "support/board_fixture.h"

namespace painting {
namespace {

using namespace engine;

constexpr Rgba ink{0, 0, 0, 255};

using Board = support::BoardTest;

TEST_F(Board, RoundsTiesToEven) {
  EXPECT_EQ(CellColoringBoard::ConvertCoordToPixel(Texture({8, 8}), Vec2(2.5f, 3.5f) / 8.0f), IVec2(2, 4));
}

TEST_F(Board, RemembersCellsAndGivesASharedLineToTheOneFoundLast) {
  PlaceBoard();
  const auto page = std::make_shared<Texture>(IVec2(8));
  for (int y = 0; y < 8; ++y) page->EditAll()[y * 8 + 3] = ink;
  board->InitializeCell(page);

  const MaskPtr mask = board->GetMaskTexture({0, 0});
  EXPECT_EQ(mask->Extent(), (PixelRect{{0, 0}, {4, 8}}));
  // Key 0 marks a cell that has not been looked up yet; found cells are numbered from 2.
  EXPECT_EQ(board->GetCellCacheKey({1, 1}), 0);
  EXPECT_EQ(board->GetMaskTexture({1, 1}), mask);
  // The mask object is reused, so its extent must be read before the next lookup. Line column 3
  // counted for the left cell at first and now belongs to the right one, which is why the left
  // cell later ends at 3.
  EXPECT_EQ(mask->Extent(), (PixelRect{{3, 0}, {8, 8}}));
  board->ResetBoardTexture();
  EXPECT_EQ(board->GetMaskTexture({0.1f, 0.9f})->Extent(), (PixelRect{{0, 0}, {3, 8}}));
  EXPECT_EQ(board->GetCellCacheKey({0, 0}), 2);
  EXPECT_EQ(board->GetCellCacheKey({1, 1}), 3);

  EXPECT_THROW(board->InitializeCell(std::make_shared<Texture>(IVec2(8, 9))), std::invalid_argument);
}

TEST_F(Board, StartsItsCacheAfreshWhenTheKeysRunOut) {
  PlaceBoard();
  // Every pixel is a line, and so a cell of its own.
  board->InitializeCell(std::make_shared<Texture>(IVec2(256), ink));
  const auto uvOf = [](int cell) { return Vec2(cell % 256, cell / 256) / 256.0f; };
  // Cells 0 to 65533 use up keys 2 to 65535. Cell 65534 finds none left, so the cache restarts and
  // gives it key 2.
  for (int cell = 0; cell < 65535; ++cell) static_cast<void>(board->GetMaskTexture(uvOf(cell)));
  EXPECT_EQ(board->GetCellCacheKey(uvOf(0)), 0);
  EXPECT_EQ(board->GetCellCacheKey(uvOf(65534)), 2);
}

TEST_F(Board, AResumedWorkCannotBeUndoneButCanBeReset) {
  OpenTwoCells();
  board->Resume(Texture(IVec2(64), ink));
  board->paintHistorySaver->Undo(board->GetMainTexture());
  EXPECT_EQ(PaintAt({0.9f, 0.9f}), ink);
  board->ResetBoardTexture();
  EXPECT_EQ(PaintAt({0.9f, 0.9f}), whitePixel);
}

class SvgBoard : public support::BoardTest {
 protected:
  SVGCellColoringBoard& Place() {
    Scenes().Register("TestMainScene", [](Object&) {});
    PlaceBoard(scenes::BoardKind::Svg);
    auto& svgBoard = dynamic_cast<SVGCellColoringBoard&>(*board);
    svgBoard.svgSetting = {.fillAreaTextureResolution = 64};
    return svgBoard;
  }
};

TEST_F(SvgBoard, FitsThePageAndTracksItWithHardEdges) {
  auto& svgBoard = Place();
  const TexturePtr tracking = svgBoard.InitializeWithSVG(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100"><circle cx="150" cy="30" r="23"/></svg>)");
  ASSERT_EQ(tracking->Size(), IVec2(64));
  // The 200 by 100 view shrinks by 0.32 and is centred with 16 rows to spare above and below. The
  // circle's centre lands at x = 150 * 0.32 = 48 and 16 + 30 * 0.32 = 25.6 from the top, about 38
  // from the bottom.
  EXPECT_EQ(tracking->At(48, 38), ink);
  EXPECT_THAT(tracking->Pixels(), testing::Each(testing::AnyOf(ink, clearPixel)));
  EXPECT_EQ(svgBoard.RenderLineArt()->Size(), IVec2(side));
  EXPECT_EQ(&svgBoard.coverSpriteRenderer->Owner(), svgBoard.Owner().Find("Cover Sprite"));
  EXPECT_FALSE(Scenes().IsLoading());
}

TEST_F(SvgBoard, RefusesBadTextAndLeavesAPageWithoutShapes) {
  auto& svgBoard = Place();
  EXPECT_THROW(svgBoard.InitializeWithSVG("<html>"), PictureError);
  EXPECT_FALSE(svgBoard.IsInitialized());

  EXPECT_TRUE(svgBoard.InitializeWithSVG(R"(<svg xmlns="http://www.w3.org/2000/svg"/>)"));
  EXPECT_FALSE(svgBoard.HasShapes());
  Frames(3);
  EXPECT_EQ(Scenes().CurrentName(), "TestMainScene");
}

}  // namespace
}  // namespace painting
