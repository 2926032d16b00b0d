/*
 * Keeps covered pixels as sorted runs with an index from row to runs, so that one row's runs are
 * found without a search, and paints them into a texture on request.
 */
#include "engine/graphics/mask_texture.h"

#include <algorithm>
#include <numeric>

namespace engine {

MaskTexture::MaskTexture(IVec2 size, std::vector<PixelRun> runs) : size_(size), rowStarts_(size.y + 1) {
  // Sorting by row, then start, lets touching runs meet: 2–5 and 5–9 of one row become 2–9.
  std::ranges::sort(runs);
  for (const PixelRun& run : runs) {
    extent_ = extent_.Union({{run.begin, run.y}, {run.end, run.y + 1}});
    if (!runs_.empty() && runs_.back().y == run.y && runs_.back().end == run.begin) {
      runs_.back().end = run.end;
    } else {
      runs_.push_back(run);
      ++rowStarts_[run.y + 1];
    }
  }
  // Turns counts per row into offsets: rows with 2, 0 and 1 runs give 0, 2, 2, 3.
  std::partial_sum(rowStarts_.begin(), rowStarts_.end(), rowStarts_.begin());
}

Texture MaskTexture::ToTexture(Rgba covered) const {
  Texture texture(size_);
  const PixelRows rows = texture.Edit(texture.Bounds());
  for (const PixelRun& run : runs_) {
    std::ranges::fill(rows.Row(run.y).subspan(run.begin, run.end - run.begin), covered);
  }
  return texture;
}

}  // namespace engine
