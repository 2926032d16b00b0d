/*
 * Compares the flood fill with a plain breadth-first fill on 400 small random pictures, repeatable
 * through a fixed seed.
 */
#include "painting/board/flood_fill.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>

namespace painting {
namespace {

using namespace engine;

constexpr Rgba fill{1, 2, 3, 255};

std::vector<Rgba> FillPixelByPixel(const Texture& page, IVec2 start) {
  std::vector<Rgba> result(page.Pixels().size());
  for (std::deque queue{start}; !queue.empty(); queue.pop_front()) {
    const IVec2 at = queue.front();
    if (at.x < 0 || at.y < 0 || at.x >= page.Width() || at.y >= page.Height()) continue;
    // Marking comes before the line test, so a line pixel is filled but does not spread. A start
    // on a line therefore fills that one pixel, and a start outside the picture fills nothing.
    if (std::exchange(result[at.x + at.y * page.Width()], fill) == fill) continue;
    if (page.At(at.x, at.y).a == 255) continue;
    for (const IVec2 step : {IVec2(-1, 0), {1, 0}, {0, -1}, {0, 1}}) queue.push_back(at + step);
  }
  return result;
}

TEST(FloodFill, EqualsABreadthFirstFillOnRandomPictures) {
  std::mt19937 random(1);
  const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
  for (int round = 0; round < 400; ++round) {
    Texture page({1 + below(40), 1 + below(40)});
    const int lineShare = below(60);
    // Alpha 254 is mixed in because just 255 stops the fill; a nearly opaque pixel must let it
    // through.
    for (Rgba& pixel : page.EditAll()) pixel.a = below(100) < lineShare ? 255 : 254 * below(2);
    // Now and then just outside the picture.
    const IVec2 start(below(page.Width() + 2) - 1, below(page.Height() + 2) - 1);
    ASSERT_TRUE(FloodFill::GetFilledAreaPixels(page, fill, start) == FillPixelByPixel(page, start)) << round;
  }
}

}  // namespace
}  // namespace painting
