#include "catalogue/page_judge.h"

#include <fmt/format.h>

#include <map>

#include "painting/board/flood_fill.h"
#include "painting/board/svg_cell_coloring_board.h"
#include "painting/canvas/texture_utils.h"

namespace catalogue {

using namespace engine;
using namespace painting;

namespace {

// The sides at which the app renders a page, and at which it tracks the cells of a reopened one.
constexpr int boardSide = 2048;
constexpr int reopenedSide = 700;

// The page as its artist sees it, and the area there of the smallest cell that a child would aim at.
constexpr int drawnSide = 1024;
constexpr int fingerArea = 40 * 40;

bool IsLine(Rgba pixel) { return pixel.a == 255; }

// Numbers the cells of a square picture from 1. Lines are 0.
class CellMap {
 public:
  explicit CellMap(const Texture& picture) : side_(picture.Width()), cells_(picture.Pixels().size()) {
    const auto pixels = picture.Pixels();
    int count = 0;
    for (int start = 0; start < std::ssize(pixels); ++start) {
      if (cells_[start] != 0 || IsLine(pixels[start])) continue;
      ++count;
      const MaskTexture cell = FloodFill::GetFilledArea(picture, {start % side_, start / side_});
      for (const PixelRun& run : cell.Runs()) {
        for (int i = run.y * side_ + run.begin; i < run.y * side_ + run.end; ++i) {
          if (!IsLine(pixels[i])) cells_[i] = count;
        }
      }
    }
  }

  // At a point of the page as it is drawn.
  [[nodiscard]] int At(int x, int y) const {
    return cells_[y * side_ / drawnSide * side_ + x * side_ / drawnSide];
  }

 private:
  int side_;
  std::vector<int> cells_;
};

// Throws if finger-sized pieces of two drawn cells lie in one reopened cell.
void CheckCells(const CellMap& drawn, const CellMap& reopened) {
  constexpr int step = 4;
  std::map<std::pair<int, int>, int> sharedAreas;
  std::map<int, int> piecesInReopened;
  for (int y = 0; y < drawnSide; y += step) {
    for (int x = 0; x < drawnSide; x += step) {
      const std::pair cells{drawn.At(x, y), reopened.At(x, y)};
      if (cells.first == 0 || cells.second == 0) continue;
      int& shared = sharedAreas[cells];
      shared += step * step;
      if (shared == fingerArea && ++piecesInReopened[cells.second] > 1) {
        throw std::runtime_error(
            fmt::format("the cell at {}, {} of {} merges with another when the page is reopened", x,
                        drawnSide - y, drawnSide));
      }
    }
  }
}

}  // namespace

void PageJudge::Check(const SvgImage& page) const {
  const Texture lineArt = page.Render(IVec2(boardSide));
  const auto resampled = [&](int side) {
    return SVGCellColoringBoard::Resample(lineArt, IVec2(side), *material_);
  };

  const TexturePtr drawn = resampled(drawnSide);
  const auto inked = std::ranges::count_if(drawn->Pixels(), IsLine);
  if (inked == 0) throw std::runtime_error("the page is empty");
  if (inked > drawnSide * drawnSide / 2)
    throw std::runtime_error("the page is mostly filled, which hides the paint");

  const TexturePtr stored = resampled(board_.fillAreaTextureResolution);
  CheckCells(CellMap(*drawn), CellMap(*TextureUtils::ScaleTexture(*stored, reopenedSide, reopenedSide)));
}

}  // namespace catalogue
