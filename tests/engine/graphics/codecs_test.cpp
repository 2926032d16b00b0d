#include "engine/graphics/codecs.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "engine/storage/files.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

std::string FixtureBytes(const char* name) { return ReadFile(support::Fixture(name)).value(); }

TEST(Codecs, PngKeepsEveryPixel) {
  std::mt19937 random(1);
  for (const IVec2 size : {IVec2(1, 1), IVec2(301, 77)}) {
    Texture picture(size);
    for (Rgba& pixel : picture.EditAll()) pixel = std::bit_cast<Rgba>(static_cast<std::uint32_t>(random()));
    const Texture read = DecodePicture(EncodePng(picture));
    EXPECT_EQ(read.Size(), size);
    EXPECT_TRUE(std::ranges::equal(read.Pixels(), picture.Pixels()));
  }
}

TEST(Codecs, APngWithoutAlphaKeepsTheColoursAndIsOpaque) {
  Texture picture({3, 2});
  int step = 0;
  for (Rgba& pixel : picture.EditAll()) {
    pixel = {static_cast<std::uint8_t>(40 * step), static_cast<std::uint8_t>(7 * step), 200, 10};
    ++step;
  }
  const std::string png = EncodePng(picture, PngChannels::Rgb);
  constexpr char trueColour = 2;
  EXPECT_EQ(png.at(25), trueColour);
  const Texture read = DecodePicture(png);
  ASSERT_EQ(read.Size(), picture.Size());
  for (std::size_t i = 0; i < read.Pixels().size(); ++i) {
    const Rgba in = picture.Pixels()[i];
    EXPECT_EQ(read.Pixels()[i], (Rgba{in.r, in.g, in.b, 255})) << i;
  }
}

// The PNG is interlaced and has a palette.
TEST(Codecs, PicturesFromElsewhereAreUpright) {
  for (const char* name : {"red-over-blue.png", "red-over-blue.jpg"}) {
    SCOPED_TRACE(name);
    const Texture picture = DecodePicture(FixtureBytes(name));
    for (int y = 0; y < 16; ++y) {
      const Rgba pixel = picture.At(y, y);
      EXPECT_GT(y < 8 ? pixel.b : pixel.r, 250);
      EXPECT_EQ(pixel.a, 255);
    }
  }
}

TEST(Codecs, BadBytesAreOrdinaryErrors) {
  const std::string png = EncodePng(Texture({64, 64}, whitePixel));
  const std::string jpeg = FixtureBytes("red-over-blue.jpg");
  std::string hugeJpeg = jpeg;
  hugeJpeg.replace(jpeg.find("\xFF\xC0") + 5, 4, "\xF0\xF0\xF0\xF0");
  for (const std::string& bytes :
       {std::string(), std::string("<html>"), png.substr(0, 20), png.substr(0, png.size() - 30),
        jpeg.substr(0, jpeg.size() - 6), hugeJpeg}) {
    EXPECT_THROW((void)DecodePicture(bytes), PictureError) << bytes.size() << " bytes";
  }
}

}  // namespace
}  // namespace engine
