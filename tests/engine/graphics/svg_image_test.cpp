/*
 * Checks how SvgImage sizes, centres and colours a drawing, that it reads no other files, and what
 * it refuses. Small renders are turned into text sketches, so a whole picture can be compared as
 * one string. Bad text fails in the constructor, while too large a target fails in Render.
 */
#include "engine/graphics/svg_image.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/graphics/codecs.h"
#include "engine/storage/files.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

std::string Svg(std::string_view attributes, std::string_view body) {
  return fmt::format("<svg xmlns='http://www.w3.org/2000/svg' {}>{}</svg>", attributes, body);
}

// The picture from the top, with # for opaque and . for clear.
std::string Sketch(const Texture& picture) {
  std::string sketch;
  // Row 0 is the bottom, so counting down gives the top first. A half-covered pixel becomes ?,
  // which no expected sketch contains, so blurred edges fail.
  for (int y = picture.Height() - 1; y >= 0; --y) {
    for (const Rgba pixel : picture.Row(y)) sketch += pixel.a > 250 ? '#' : pixel.a < 5 ? '.' : '?';
    sketch += ' ';
  }
  return sketch;
}

TEST(SvgImage, IsFittedAndCentredHoweverItStatesItsSize) {
  // All five draw one shape, twice as wide as high, with its lower right quarter missing. In a 4 x
  // 4 target it fills the two middle rows. The first path also reaches above its viewBox and must
  // be cut off there. In the third, 2in and 25.4mm are 192 and 96 units. The fourth states no
  // size, so the bounds of what it draws serve instead.
  const std::pair<const char*, const char*> drawings[] = {
      {"viewBox='10 10 40 20'", "<path d='M10 -50h40v70h-20v10h-20z'/>"},
      {"viewBox='0 0 4 2' width='100%' height='100%' preserveAspectRatio='none'",
       "<path d='M0 0h4v1h-2v1h-2z'/>"},
      {"width='2in' height='25.4mm'", "<path d='M0 0h192v48h-96v48h-96z'/>"},
      {"", "<path d='M3000 -500h400v100h-200v100h-200z'/>"},
      {"viewBox='0 0 4 2'",
       "<style>.lit{fill:#fff}</style><mask id='m'><path class='lit' d='M0 0h4v1h-2v1h-2z'/></mask>"
       "<g mask='url(#m)'><rect width='1' height='1' transform='scale(4)'/></g>"},
  };
  for (const auto& [attributes, body] : drawings) {
    EXPECT_EQ(Sketch(SvgImage(Svg(attributes, body)).Render({4, 4})), ".... #### ##.. .... ") << attributes;
  }
}

TEST(SvgImage, ColoursHaveStraightAlpha) {
  const SvgImage image(Svg("viewBox='0 0 1 1'", "<rect width='1' height='1' fill='#f00' opacity='0.2'/>"));
  // Opacity goes to alpha alone: 0.2 * 255 = 51, while red stays 255 and is not multiplied down.
  EXPECT_EQ(image.Render({2, 2}).At(0, 0), (Rgba{255, 0, 0, 51}));
}

TEST(SvgImage, CannotReadFiles) {
  // Each of these files would paint the whole drawing black if it were read.
  const support::TempFolder folder;
  const std::string png = support::Fixture("red-over-blue.png");
  const std::string black = (folder / "black.svg").string();
  const std::string rect = (folder / "rect.xml").string();
  const std::string css = (folder / "black.css").string();
  WriteFile(black, Svg("", "<rect id='r' width='2' height='2'/>"));
  WriteFile(rect, "<rect xmlns='http://www.w3.org/2000/svg' width='2' height='2'/>");
  WriteFile(css, "rect { fill: #000 }");

  const std::string namespaces =
      "viewBox='0 0 2 2' xmlns:xlink='http://www.w3.org/1999/xlink' "
      "xmlns:xi='http://www.w3.org/2001/XInclude'";
  // Several ways to pull in a file: image and use links, XInclude, a style import and an external
  // entity. In the import case the rectangle has no fill of its own, so only the outside style
  // could paint it.
  const std::string drawings[] = {
      Svg(namespaces, fmt::format("<image href='{}' width='2' height='2'/>", png)),
      Svg(namespaces, fmt::format("<image href='file://{}' width='2' height='2'/>", png)),
      Svg(namespaces, fmt::format("<image xlink:href='file://{}' width='2' height='2'/>", png)),
      Svg(namespaces, fmt::format("<use xlink:href='file://{}#r'/>", black)),
      Svg(namespaces, fmt::format("<use href='{}#r'/>", black)),
      Svg(namespaces, fmt::format("<xi:include href='file://{}' parse='xml'/>", rect)),
      Svg(namespaces, fmt::format("<style>@import url('file://{}');</style><rect width='2' height='2' "
                                  "fill='none'/>",
                                  css)),
      fmt::format("<!DOCTYPE svg [<!ENTITY rect SYSTEM 'file://{}'>]>{}", rect, Svg(namespaces, "&rect;")),
  };
  for (const std::string& drawing : drawings) {
    try {
      // Either outcome passes: a drawing left blank, or an error.
      EXPECT_EQ(Sketch(SvgImage(drawing).Render({2, 2})), ".. .. ") << drawing;
    } catch (const PictureError&) {
      // Refusing the whole drawing reads nothing either.
    }
  }
}

TEST(SvgImage, RefusesWhatIsNotSvgOrIsTooLarge) {
  for (const std::string& text : {std::string(), std::string("Not found"), std::string("<html></html>"),
                                  Svg("", "<g>"), Svg("", std::string(17 << 20, ' '))}) {
    EXPECT_THROW(SvgImage{text}, PictureError) << text.substr(0, 60);
  }
  // The text itself is accepted here. The target of 900 million pixels is what must be refused.
  EXPECT_THROW((void)SvgImage(Svg("", "")).Render({30000, 30000}), PictureError);
}

}  // namespace
}  // namespace engine
