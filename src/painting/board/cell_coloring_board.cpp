/*
 * Sets up a board's paint layer and history, and finds the mask of the cell at a given point. The
 * first request for a cell flood-fills the tracking texture and writes a key into the cache for
 * each of the cell's pixels; later requests rebuild the mask from those keys. InitializeCell must
 * run before painting or masks are used, and it needs the renderer that Awake looks up.
 */
#include "painting/board/cell_coloring_board.h"

#include <fmt/format.h>

#include <limits>
#include <stdexcept>

#include "engine/graphics/sampler.h"
#include "painting/board/flood_fill.h"

namespace painting {

using namespace engine;

void CellColoringBoard::Awake() { boardQuad = texturePaintCanvas->Owner().Require<MeshRenderer>(); }

void CellColoringBoard::InitializeCell(TexturePtr trackingTexture, TexturePtr savedTexture) {
  // Checked before anything is changed, so a rejected texture leaves the board as it was.
  if (trackingTexture && trackingTexture->Width() != trackingTexture->Height()) {
    throw std::invalid_argument(fmt::format("A cell-tracking texture must be square, not {} x {}",
                                            trackingTexture->Width(), trackingTexture->Height()));
  }
  boardTexture =
      savedTexture ? savedTexture : std::make_shared<Texture>(Texture::Blank(boardResolution, whitePixel));
  SetMainTexture(boardTexture);
  // Without a tracking texture, an earlier one stays in use together with its mask and cache.
  if (trackingTexture) {
    cellTrackingTexture = std::move(trackingTexture);
    currentMaskTexture = std::make_shared<MaskTexture>(cellTrackingTexture->Size());
    ForgetCells();
  }
  texturePaintCanvas->Initalize();
  paintHistorySaver = PaintHistorySaver::Create(historyMaxCount, boardResolution);
  // Makes the starting layer the first state in the history; it needs the saver created just
  // above.
  SaveMainTextureHistory();
}

void CellColoringBoard::Resume(const Texture& savedLayer) {
  Blit(savedLayer, *GetMainTexture());
  // Drops the earlier states, so that undo cannot go back past the resumed work.
  paintHistorySaver->Restart(GetMainTexture());
}

TexturePtr CellColoringBoard::GetMainTexture() const {
  return BoardMaterial().Get<TexturePtr>(PropertyId(mainTextureName));
}

TexturePtr CellColoringBoard::GetCoverTexture() const {
  return BoardMaterial().Get<TexturePtr>(PropertyId(coverTextureName));
}

void CellColoringBoard::SetMainTexture(TexturePtr texture) {
  BoardMaterial().Set(PropertyId(mainTextureName), std::move(texture));
}

void CellColoringBoard::SetCoverTexture(TexturePtr texture) {
  BoardMaterial().Set(PropertyId(coverTextureName), std::move(texture));
}

// The returned pointer is the same on each call, so a caller that needs two cells at once must
// copy the first mask.
MaskPtr CellColoringBoard::GetMaskTexture(Vec2 uv) {
  if (const int key = GetCellCacheKey(uv); key != 0) {
    *currentMaskTexture = RecallCell(static_cast<std::uint16_t>(key));
  } else {
    *currentMaskTexture = FloodFill::GetFilledArea(*cellTrackingTexture, TrackedPixel(uv));
    RememberCell(*currentMaskTexture);
  }
  return currentMaskTexture;
}

int CellColoringBoard::GetCellCacheKey(Vec2 uv) const {
  const IVec2 pixel = TrackedPixel(uv);
  // The cache is laid out row by row: at a width of 1024, pixel (3, 2) is at 3 + 2 * 1024 = 2051.
  return cellCache.at(pixel.x + pixel.y * cellTrackingTexture->Width());
}

IVec2 CellColoringBoard::ConvertCoordToPixel(const Texture& texture, Vec2 uv) {
  const Vec2 position = uv * Vec2(texture.Size());
  return {std::lrint(position.x), std::lrint(position.y)};
}

IVec2 CellColoringBoard::TrackedPixel(Vec2 uv) const {
  if (!cellTrackingTexture) throw std::logic_error("The board has no cell-tracking texture");
  // A uv of 1 on a 2048-pixel side gives pixel 2048, one past the end; the clamp makes it 2047.
  return glm::clamp(ConvertCoordToPixel(*cellTrackingTexture, uv), IVec2(0), cellTrackingTexture->Size() - 1);
}

void CellColoringBoard::ForgetCells() {
  cellCache.assign(cellTrackingTexture->Pixels().size(), 0);
  // Keys are incremented before use, so the first cell gets 2. 0 is reserved for pixels whose cell
  // is not known yet.
  currentCellCacheKey = 1;
}

void CellColoringBoard::RememberCell(const MaskTexture& cell) {
  // One more increment would wrap the 16-bit key to 0, which means unknown. All cells are
  // forgotten instead and are filled again when next asked for.
  if (currentCellCacheKey == std::numeric_limits<std::uint16_t>::max()) ForgetCells();
  const std::uint16_t key = ++currentCellCacheKey;
  for (const PixelRun& run : cell.Runs()) {
    // Runs exclude their end: at a width of 1024, row 2 from 5 to 9 fills the four entries 2053 to
    // 2056.
    std::fill_n(cellCache.begin() + run.y * cell.Size().x + run.begin, run.end - run.begin, key);
  }
}

MaskTexture CellColoringBoard::RecallCell(std::uint16_t key) const {
  const IVec2 size = cellTrackingTexture->Size();
  std::vector<PixelRun> runs;
  for (int y = 0; y < size.y; ++y) {
    const auto row = std::span(cellCache).subspan(static_cast<std::size_t>(y) * size.x, size.x);
    // Collects each stretch of the key in the row: with key 7, the row 0 0 7 7 0 7 gives the runs
    // 2 to 4 and 5 to 6. A cell can have several runs in one row.
    for (auto begin = row.begin(); (begin = std::find(begin, row.end(), key)) != row.end();) {
      const auto end = std::find_if(begin, row.end(), [key](std::uint16_t other) { return other != key; });
      runs.push_back({y, static_cast<int>(begin - row.begin()), static_cast<int>(end - row.begin())});
      begin = end;
    }
  }
  return MaskTexture(size, std::move(runs));
}

}  // namespace painting
