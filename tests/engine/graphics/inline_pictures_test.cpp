/*
 * Checks the count of pixels that pictures embedded in a text as data addresses claim to have.
 * Sizes come from the picture heads, so a tiny file can state a huge picture. The address may be
 * disguised by case, line breaks, character references or percent signs and must still be counted.
 */
#include "engine/graphics/inline_pictures.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/base64.h"
#include "engine/graphics/codecs.h"
#include "engine/storage/files.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

// A PNG whose head states a size that its pixels are not: only the head is read.
std::string PngStating(std::uint32_t side) {
  std::string png = EncodePng(Texture({1, 1}));
  // Width starts at byte 16 and height at 20, high byte first: 16000 is written as 00 00 3E 80.
  // The header's checksum is left unchanged.
  for (const std::size_t at : {16, 20}) {
    for (int i = 0; i < 4; ++i) png[at + i] = static_cast<char>(side >> (24 - 8 * i));
  }
  return png;
}

std::string Image(std::string_view address) { return fmt::format("<image href='{}'/>", address); }

TEST(InlinePictures, AreCountedAsTheyStateTheirSize) {
  const std::string huge = EncodeBase64(PngStating(16000));
  std::string brokenIntoLines = huge;
  // The step is 77 because each inserted break lengthens the text by one, leaving lines of 76.
  for (std::size_t i = 76; i < brokenIntoLines.size(); i += 77) brokenIntoLines.insert(i, "\n");
  const std::string jpeg = EncodeBase64(ReadFile(support::Fixture("halves-2048x1024.jpg")).value());
  const std::string gif = EncodeBase64(std::string("GIF89a\x0A\x00\x0A\x00", 10));
  constexpr std::int64_t hugePixels = 16000 * 16000;

  // Pictures in one text add up: 2048 * 1024 for the JPEG plus 10 * 10 for the GIF. Unknown
  // formats, broken base64 and plain words count as 0.
  const std::pair<std::string, std::int64_t> cases[] = {
      {Image("data:image/png;base64," + huge), hugePixels},
      {Image("DATA:image/png;BASE64," + brokenIntoLines), hugePixels},
      {Image("&#100;ata:image/png;base64," + huge), hugePixels},
      {Image("&#x64;&#x61;ta:image/png;base64%2C" + huge.substr(0, 1) + "&#x" + fmt::format("{:x}", huge[1]) +
             ";" + huge.substr(2)),
       hugePixels},
      {"<rect style='fill:url(data:image/jpeg;base64," + jpeg + ")'/>" + Image("data:;base64," + gif),
       2048 * 1024 + 100},
      {Image("data:image/bmp;base64,Qk0AAAAA") + Image("data:image/png;base64,!!!!") + Image("data:"), 0},
      {"<text>data: what the page says</text>", 0},
  };
  for (const auto& [text, pixels] : cases) {
    EXPECT_EQ(InlinePicturePixels(text), pixels) << text.substr(0, 70);
  }
}

}  // namespace
}  // namespace engine
