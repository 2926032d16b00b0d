/*
 * Checks reading and writing of pictures: PNG round trips, fixtures made elsewhere, damaged bytes,
 * and shrinking while reading. Most tests encode a texture or load a fixture, decode it and
 * compare size and pixels. Given a largest size, DecodePicture returns a picture reduced by whole
 * halvings until it fits, and refuses one that is too many times larger than asked. Row 0 of a
 * texture is the bottom row.
 */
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
  // A fixed seed gives the same pixels on each run. Alpha is random too, so the colours of clear
  // pixels must survive as well.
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
    // The steps run from 0 to 5, so the largest values are 200 and 35 and fit a byte. Alpha is 10
    // throughout, to show that it is dropped and not blended in.
    pixel = {static_cast<std::uint8_t>(40 * step), static_cast<std::uint8_t>(7 * step), 200, 10};
    ++step;
  }
  const std::string png = EncodePng(picture, PngChannels::Rgb);
  constexpr char trueColour = 2;
  // Byte 25 is the colour type in the PNG header: 8 bytes of signature, 8 of chunk length and
  // name, 4 each for width and height, and 1 for bit depth come before it.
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
    // Walks the diagonal, so both halves are met: rows 0 to 7 are the lower half and must be blue,
    // the rest red.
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
  // Height and width follow the frame marker after 2 bytes of marker, 2 of length and 1 of
  // precision. Each becomes 0xF0F0, or 61680 pixels.
  hugeJpeg.replace(jpeg.find("\xFF\xC0") + 5, 4, "\xF0\xF0\xF0\xF0");
  // Nothing at all, a web page, a PNG cut inside its header, a PNG and a JPEG that lack their
  // ends, and a JPEG of enormous stated size. Each is read both whole and shrunk.
  for (const std::string& bytes :
       {std::string(), std::string("<html>"), png.substr(0, 20), png.substr(0, png.size() - 30),
        jpeg.substr(0, jpeg.size() - 6), hugeJpeg}) {
    EXPECT_THROW((void)DecodePicture(bytes), PictureError) << bytes.size() << " bytes";
    EXPECT_THROW((void)DecodePicture(bytes, {8, 8}), PictureError) << bytes.size() << " bytes, shrunk";
  }
}

void Set(Texture& picture, int x, int y, Rgba pixel) { picture.Edit(picture.Bounds()).Row(y)[x] = pixel; }

Texture Halves(IVec2 size) {
  Texture picture(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x)
      Set(picture, x, y, x < size.x / 2 ? Rgba{230, 20, 20, 255} : Rgba{20, 20, 230, 255});
  }
  return picture;
}

// The fixtures are red on their left half and blue on their right. The PNG is interlaced, and so is read
// whole before it is shrunk.
TEST(Codecs, ALargePictureIsReadNoLargerThanAsked) {
  // A side is halved until it fits: 2048 asked for at 300 becomes 256, not 300. Odd sides round
  // up, so 1001 x 600 becomes 501 x 300.
  const struct {
    std::string bytes;
    IVec2 largest;
    IVec2 read;
  } cases[] = {
      {FixtureBytes("halves-2048x1024.jpg"), {512, 512}, {512, 256}},
      {FixtureBytes("halves-2048x1024.jpg"), {300, 300}, {256, 128}},
      {FixtureBytes("halves-2048x1024.jpg"), {200, 200}, {128, 64}},
      {FixtureBytes("halves-2048x1024.jpg"), {2048, 1024}, {2048, 1024}},
      {FixtureBytes("halves-progressive-2048x1024.jpg"), {512, 512}, {512, 256}},
      {FixtureBytes("halves-interlaced-2048x1024.png"), {600, 600}, {512, 256}},
      {EncodePng(Halves({1001, 600})), {512, 512}, {501, 300}},
      {EncodePng(Halves({1001, 600})), {1001, 600}, {1001, 600}},
  };
  for (const auto& [bytes, largest, read] : cases) {
    SCOPED_TRACE(testing::Message() << read.x << " x " << read.y);
    const Texture picture = DecodePicture(bytes, largest);
    EXPECT_EQ(picture.Size(), read);
    // The points lie in the middle of each half, away from the seam where colours blend. The
    // bounds of 200 and 40 leave room around 230 and 20 for JPEG loss.
    for (const IVec2 at : {IVec2(read.x / 4, read.y / 2), IVec2(read.x * 3 / 4, read.y / 2)}) {
      const Rgba pixel = picture.At(at.x, at.y);
      EXPECT_GT(at.x < read.x / 2 ? pixel.r : pixel.b, 200);
      EXPECT_LT(pixel.g, 40);
      EXPECT_EQ(pixel.a, 255);
    }
  }
}

// Each pixel of the smaller picture stands for a square of the larger one, or what of it lies inside at
// the edges. A transparent pixel adds no colour.
TEST(Codecs, AShrunkPixelAveragesWhatItStandsFor) {
  constexpr Rgba red{255, 0, 0, 255};
  constexpr Rgba clearGreen{0, 255, 0, 0};
  constexpr Rgba blue{0, 0, 255, 255};
  Texture picture({5, 2});
  for (int y = 0; y < 2; ++y) {
    Set(picture, 0, y, y == 0 ? red : clearGreen);
    Set(picture, 1, y, y == 0 ? red : clearGreen);
    Set(picture, 2, y, whitePixel);
    Set(picture, 3, y, Rgba{0, 0, 0, 255});
    Set(picture, 4, y, blue);
  }
  // Five columns and two rows become three by one. The first square holds two red and two clear
  // pixels: the colour stays pure red and alpha is 510 / 4, cut to 127. Two white and two black
  // give 127 grey. The last square has only column 4 inside, so it stays blue.
  const Texture read = DecodePicture(EncodePng(picture), {3, 3});
  ASSERT_EQ(read.Size(), IVec2(3, 1));
  EXPECT_EQ(read.At(0, 0), (Rgba{255, 0, 0, 127}));
  EXPECT_EQ(read.At(1, 0), (Rgba{127, 127, 127, 255}));
  EXPECT_EQ(read.At(2, 0), blue);
}

// Reading them would take long, and those that cannot be shrunk as they are read much memory too.
TEST(Codecs, AFarLargerPictureIsRefused) {
  const std::string png = EncodePng(Texture({2049, 1024}));
  // What counts is the side divided by the side asked for. The plain JPEG is refused at 2048 / 128
  // = 16, though asking for 200 gives 128 x 64. The progressive and interlaced ones are refused at
  // 8 already.
  const std::pair<std::string, IVec2> cases[] = {
      {FixtureBytes("halves-progressive-2048x1024.jpg"), {256, 256}},
      {FixtureBytes("halves-interlaced-2048x1024.png"), {256, 256}},
      {FixtureBytes("halves-2048x1024.jpg"), {128, 128}},
      {png, {128, 256}},
  };
  for (const auto& [bytes, largest] : cases) {
    EXPECT_THROW((void)DecodePicture(bytes, largest), PictureError) << largest.x << " x " << largest.y;
  }
  // One pixel more makes the ratio 2049 / 129, just under 16, and the picture is read.
  EXPECT_EQ(DecodePicture(png, {129, 256}).Size(), IVec2(129, 64));
}

TEST(Codecs, APictureStatesItsSize) {
  // The length is given because the text holds zero bytes. Sizes in a GIF are little-endian, so 10
  // 00 08 00 means 16 x 8, and these ten bytes are enough.
  const std::string gif("GIF89a\x10\x00\x08\x00", 10);
  EXPECT_EQ(StatedPictureSize(EncodePng(Texture({301, 77}))), IVec2(301, 77));
  EXPECT_EQ(StatedPictureSize(FixtureBytes("halves-progressive-2048x1024.jpg")), IVec2(2048, 1024));
  EXPECT_EQ(StatedPictureSize(gif), IVec2(16, 8));
  EXPECT_EQ(StatedPictureSize("<svg/>"), std::nullopt);
}

}  // namespace
}  // namespace engine
