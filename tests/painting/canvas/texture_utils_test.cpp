/*
 * Checks texture scaling, average alpha and merging against values worked out by hand.
 */
#include "painting/canvas/texture_utils.h"

#include "support/engine_fixture.h"

namespace painting {
namespace {

using namespace engine;

using TextureUtilsTest = support::EngineTest;

TEST_F(TextureUtilsTest, ScalingSamplesAtTheLowerLeftCornerOfEachPixel) {
  Texture ramp({8, 1});
  for (int x = 0; x < 8; ++x) ramp.EditAll()[x].a = x * 20;
  const TexturePtr scaled = TextureUtils::ScaleTexture(ramp, 4, 2);
  std::vector<int> alphas;
  for (const Rgba pixel : scaled->Row(1)) alphas.push_back(pixel.a);
  // Target pixel x reads the ramp at 2x - 0.5: pixel 1 falls at 1.5, between 20 and 40, and gives
  // 30. Pixel 0 falls before the first value and is clamped to it.
  EXPECT_THAT(alphas, testing::ElementsAre(0, 30, 70, 110));
  EXPECT_FLOAT_EQ(TexturePixelData::GetAverageAlpha(ramp), 70 / 255.0f);
}

TEST_F(TextureUtilsTest, MergingDrawsByAlphaOverTheWholeDestination) {
  const Rgba under{0, 0, 200, 255};
  // An alpha of 51 is a fifth: red becomes 255 / 5 = 51 and blue 200 * 4 / 5 = 160, while the
  // destination stays opaque.
  const std::pair<Rgba, Rgba> rows[] = {{{9, 9, 9, 0}, under}, {{255, 0, 0, 51}, {51, 0, 160, 255}}};
  for (const int side : {2, 8}) {
    for (const auto& [top, result] : rows) {
      Texture destination(IVec2(8), under);
      TextureUtils::MergeTexture(destination, std::make_shared<Texture>(IVec2(side), top));
      EXPECT_THAT(destination.Pixels(), testing::Each(result));
    }
  }
}

}  // namespace
}  // namespace painting
