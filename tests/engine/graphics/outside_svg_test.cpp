/*
 * Checks DrawOutsideSvg, which draws through a helper process, against SvgImage, which draws
 * directly. Good drawings must match pixel for pixel, and bad, oversized or endless ones must end
 * in PictureError within a bounded time.
 */
#include "engine/graphics/outside_svg.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/base64.h"
#include "engine/graphics/codecs.h"
#include "engine/graphics/svg_image.h"

namespace engine {
namespace {

std::string Svg(std::string_view attributes, std::string_view body) {
  return fmt::format("<svg xmlns='http://www.w3.org/2000/svg' {}>{}</svg>", attributes, body);
}

// Each would keep the library busy for minutes.
std::string Costly(std::string_view kind) {
  if (kind == "fan") {
    std::string groups = "<g id='g0'><rect width='1000' height='1000' fill='red'/></g>";
    // Each level uses the one below 30 times, so the short text asks for 30^8, over 650 billion,
    // rectangles.
    for (int level = 1; level <= 8; ++level) {
      groups += fmt::format("<g id='g{}'>", level);
      for (int use = 0; use < 30; ++use) groups += fmt::format("<use href='#g{}'/>", level - 1);
      groups += "</g>";
    }
    return fmt::format("<defs>{}</defs><use href='#g8'/>", groups);
  }
  // A billion octaves of noise are asked for at each pixel of a 1024 x 1024 area.
  return "<filter id='f'><feTurbulence baseFrequency='0.05' numOctaves='1000000000'/></filter>"
         "<rect width='1024' height='1024' filter='url(#f)'/>";
}

TEST(OutsideSvg, IsDrawnAsSvgImageDrawsIt) {
  const std::string drawing = Svg("viewBox='0 0 40 30'",
                                  "<circle cx='20' cy='15' r='12' fill='#3b2a4a' opacity='0.6'/>"
                                  "<path d='M2 2L38 28' stroke='#f0457a' stroke-width='3'/>");
  // The target has other proportions than the 40 x 30 drawing, so fitting and centring are
  // compared as well.
  const Texture drawn = DrawOutsideSvg(drawing, {57, 31});
  const Texture expected = SvgImage(drawing).Render({57, 31});
  EXPECT_EQ(drawn.Size(), expected.Size());
  EXPECT_TRUE(std::ranges::equal(drawn.Pixels(), expected.Pixels()));
}

TEST(OutsideSvg, FailsAsSvgImageDoes) {
  // The last text is well formed but holds 17 MiB of spaces, so it fails by its length alone.
  for (const std::string& text :
       {std::string("Not found"), Svg("", "<g>"), Svg("", std::string(17 << 20, ' '))}) {
    EXPECT_THROW((void)DrawOutsideSvg(text, {4, 4}), PictureError) << text.substr(0, 60);
  }
  try {
    (void)DrawOutsideSvg(std::string("<html></html>"), {4, 4});
    ADD_FAILURE() << "drawn";
  } catch (const PictureError& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("SVG")) << "the helper's reason comes back";
  }
  // The drawing is valid and empty, but 900 million pixels of 4 bytes would need 3.6 GB.
  EXPECT_THROW((void)DrawOutsideSvg(Svg("", ""), {30000, 30000}), PictureError);
}

// The pictures are unpacked whole, whatever the size drawn, so one that is too large would take gigabytes.
TEST(OutsideSvg, RefusesADrawingWhosePicturesNeedMoreMemoryThanAPageMay) {
  const auto drawingWith = [](int side) {
    const std::string png = EncodePng(Texture({side, side}, whitePixel));
    return Svg(
        "viewBox='0 0 64 64'",
        fmt::format("<image width='64' height='64' href='data:image/png;base64,{}'/>", EncodeBase64(png)));
  };
  // The small picture shows that embedded PNGs are drawn at all, so the refusal below is due to
  // size and not to the format.
  const Texture drawn = DrawOutsideSvg(drawingWith(64), {16, 16});
  EXPECT_EQ(drawn.At(8, 8), whitePixel);
  try {
    (void)DrawOutsideSvg(drawingWith(2049), {16, 16});
    ADD_FAILURE() << "drawn";
  } catch (const PictureError& error) {
    // The message is checked too, since a helper that ran out of time would also throw
    // PictureError.
    EXPECT_THAT(error.what(), testing::HasSubstr("too large"));
  }
}

TEST(OutsideSvg, GivesUpDrawingsThatWouldKeepItBusy) {
  for (const char* kind : {"fan", "noise"}) {
    SCOPED_TRACE(kind);
    // The clock restarts for each kind, so the 12 seconds cover two attempts, with and without a
    // stated size.
    const auto started = std::chrono::steady_clock::now();
    EXPECT_THROW((void)DrawOutsideSvg(Svg("viewBox='0 0 1024 1024'", Costly(kind)), {24, 16}), PictureError);
    // Without a size stated, even finding what a fan draws takes as long.
    EXPECT_THROW((void)DrawOutsideSvg(Svg("", Costly(kind)), {24, 16}), PictureError);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(12));
  }
}

}  // namespace
}  // namespace engine
