#include "content/storage/stored_string_array.h"
#include "engine/storage/preferences.h"
#include "framework/app/coloring_parameters.h"
#include "support/board_fixture.h"
#include "support/coloring_fixture.h"

namespace {

using namespace engine;
using namespace testing;
using framework::ColoringParameters;

constexpr auto page = "pomberry-balloons";

class Coloring : public support::ColoringJourney {};

TEST_F(Coloring, APaintedPageIsSavedAndResumedWithTheSamePixels) {
  Launch();
  OpenPage(page);
  Shoot("coloring-opened");
  Do("stroke 0.2 0.2 0.5 0.25 0.8 0.2\n"
     "tap tool-bucket\n"
     "tap swatch-111\n"
     "dot 0.5 0.5\n"
     "wait 0.5\n"
     "tap tool-crayon\n"
     "stroke 0.1 0.8 0.3 0.85\n");
  Shoot("coloring-painted");
  const Texture painted = PaintLayer();
  Do("tap saveButton\nuntil scene coloringCheckScene");
  Shoot("check");

  const auto names = content::StoredStringArray::Read(ColoringParameters::SavedFileNameParameter);
  ASSERT_THAT(names, SizeIs(1));
  EXPECT_EQ(Preferences().GetString(page), names[0]);
  EXPECT_EQ(Preferences().GetString(names[0]), page);
  for (const char* prefix : {"Export-", "Thumbnail-", "Saved-"})
    EXPECT_TRUE(SavedPicture(prefix, names[0])) << prefix;

  Launch();
  OpenPage(page);
  EXPECT_TRUE(support::SamePixels(PaintLayer(), painted));
  Do("tap undoButton\nwait 0.2");
  EXPECT_TRUE(support::SamePixels(PaintLayer(), painted)) << "the resumed work is the history's base";
  Do("tap resetButton\nwait 0.2");
  EXPECT_EQ(PaintLayer().Pixels().front(), whitePixel);
}

}  // namespace
