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
  EXPECT_THAT(alphas, testing::ElementsAre(0, 30, 70, 110));
  EXPECT_FLOAT_EQ(TexturePixelData::GetAverageAlpha(ramp), 70 / 255.0f);
}

}  // namespace
}  // namespace painting
