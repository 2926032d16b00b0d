#include "catalogue/page_judge.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/graphics/codecs.h"
#include "engine/storage/files.h"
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
constexpr int fingerSide = 40;
constexpr int fingerArea = fingerSide * fingerSide;

// Lines that stop this short of each other look closed to a child, but a fill runs through.
constexpr int gapSeenAsClosed = 24;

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
  // The cells that reach the edge of the page.
  [[nodiscard]] std::set<int> AtEdge() const {
    std::set<int> cells;
    for (int i = 0; i < side_; ++i) {
      for (const int edge : {i, ((side_ - 1) * side_) + i, i * side_, (i * side_) + side_ - 1})
        cells.insert(cells_[edge]);
    }
    cells.erase(0);
    return cells;
  }
  // The largest of them: what lies around the drawing.
  [[nodiscard]] int Outside() const {
    std::map<int, int> areas;
    for (const int cell : AtEdge()) areas[cell] = 0;
    for (const int cell : cells_) {
      if (const auto area = areas.find(cell); area != areas.end()) ++area->second;
    }
    const auto largest = std::ranges::max_element(areas, {}, [](const auto& entry) { return entry.second; });
    return largest == areas.end() ? 0 : largest->first;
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

// The lines grown by `reach` pixels on every side.
Texture Thickened(const Texture& picture, int reach) {
  const int side = picture.Width();
  const auto grow = [&](const std::vector<bool>& lines, int along, int across) {
    std::vector<bool> grown(lines.size());
    for (int row = 0; row < side; ++row) {
      int lastLine = -side;
      for (int i = 0; i < side; ++i) {
        if (lines[row * across + i * along]) lastLine = i;
        if (i - lastLine <= reach) grown[row * across + i * along] = true;
      }
      lastLine = 2 * side;
      for (int i = side - 1; i >= 0; --i) {
        if (lines[row * across + i * along]) lastLine = i;
        if (lastLine - i <= reach) grown[row * across + i * along] = true;
      }
    }
    return grown;
  };
  std::vector<bool> lines;
  for (const Rgba pixel : picture.Pixels()) lines.push_back(IsLine(pixel));
  const std::vector<bool> grown = grow(grow(lines, 1, side), side, 1);

  Texture thick(picture.Size());
  const auto pixels = thick.EditAll();
  for (std::size_t i = 0; i < grown.size(); ++i) pixels[i] = grown[i] ? Rgba{0, 0, 0, 255} : Rgba{};
  return thick;
}

// Throws if a cell that looks closed, once the gaps that the eye closes are closed, is filled together with
// what lies around the drawing. Only the places with room for a finger count, and the cell needs a finger's
// area of them, so that a pocket where two lines meet at a narrow angle is not taken for a gap.
void CheckClosed(const Texture& picture) {
  constexpr int step = 4;
  const CellMap drawn(picture);
  const CellMap seen(Thickened(picture, gapSeenAsClosed / 2));
  const Texture crowded = Thickened(picture, fingerSide / 2);
  const std::set<int> seenOpen = seen.AtEdge();
  const int outside = drawn.Outside();
  std::map<int, int> leakingAreas;
  for (int y = 0; y < drawnSide; y += step) {
    for (int x = 0; x < drawnSide; x += step) {
      const int seenCell = seen.At(x, y);
      const bool isRoomy = !IsLine(crowded.Pixels()[(y * drawnSide) + x]);
      if (!isRoomy || seenCell == 0 || seenOpen.contains(seenCell) || drawn.At(x, y) != outside) continue;
      int& area = leakingAreas[seenCell];
      area += step * step;
      if (area == fingerArea) {
        throw std::runtime_error(
            fmt::format("the cell at {}, {} of {} has a gap in its lines, through which "
                        "a fill runs out to the rest of the page",
                        x, drawnSide - y, drawnSide));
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

  CheckClosed(*drawn);

  const TexturePtr stored = resampled(board_.fillAreaTextureResolution);
  CheckCells(CellMap(*drawn), CellMap(*TextureUtils::ScaleTexture(*stored, reopenedSide, reopenedSide)));
}

}  // namespace catalogue
