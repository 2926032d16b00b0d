/*
 * Drives the newer page screen with scripted taps and strokes, and checks its tools, palettes,
 * board, layout and the event sent on leaving. ColoringScreen opens one page before each test,
 * while ColoringPanel leaves the launch to its test because the screen size has to be set first.
 * Paint is judged by pixels of the paint layer, and most of the rest by the named objects that can
 * be seen. WorkName needs no screen: it works on the stored lists, preferences and files from
 * which a free name is found.
 */
#include <sstream>

#include "coloring/screen/coloring_paint_manager.h"
#include "coloring/screen/work_saver.h"
#include "content/storage/stored_string_array.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/write_fault.h"
#include "engine/ui/layout.h"
#include "framework/app/coloring_parameters.h"
#include "framework/services/ad_manager.h"
#include "painting/modes/brush_mode_base.h"
#include "painting/saver/texture_saver.h"
#include "scenes/paint/palette.h"
#include "support/coloring_fixture.h"

namespace coloring {
namespace {

using namespace engine;
using namespace testing;
using framework::ColoringParameters;

constexpr auto page = "little-car";

class ColoringScreen : public support::ColoringJourney {
 protected:
  void SetUp() override {
    Launch();
    OpenPage(page);
  }

  // Looks the screen up at each call, so the answer stays right after a page is opened again. A
  // page must be open.
  static ColoringPaintManager& Screen() { return *Scenes().FindComponent<ColoringPaintManager>(); }
  static bool IsChosen(std::string_view button) { return IsVisible(fmt::format("{}/chosen", button)); }
  // Takes a fraction of the layer's size, with 1 on the last pixel: at 1024 pixels, 0.95 gives
  // round(971.85) = 972.
  static Rgba PaintAt(Vec2 uv) {
    const Texture layer = PaintLayer();
    const IVec2 pixel = glm::round(uv * Vec2(layer.Size() - 1));
    return layer.Pixels()[pixel.y * layer.Width() + pixel.x];
  }
};

TEST_F(ColoringScreen, EachPaletteRemembersItsSwatchAndTheBrushItsColour) {
  EXPECT_TRUE(IsChosen("tool-gradient"));
  EXPECT_TRUE(IsChosen("swatch-0"));
  Do("tap tool-brush\ntap swatch-54\ntap tool-bucket");
  EXPECT_TRUE(IsChosen("swatch-106"));
  EXPECT_FALSE(IsChosen("tool-brush"));
  Do("tap tool-brush");
  EXPECT_TRUE(IsChosen("swatch-54"));
  EXPECT_FALSE(IsVisible("swatch-52/chosen")) << "its list shows one swatch chosen";
  Do("stroke 0.05 0.95 0.4 0.95");
  // The tap on the bucket in between must not change the brush's colour: 54 - 52 = 2 is still its
  // index.
  EXPECT_EQ(PaintAt({0.3f, 0.95f}), scenes::palette::colors[2].ToPixel());
}

TEST_F(ColoringScreen, OnlyTheRunningToolsPaletteShowsAndTheEraserHasNone) {
  // The numbers lie at the edges of the lists: 9 still belongs to the gradient and 10 does not,
  // and the spray shows 79 but not 78.
  EXPECT_TRUE(IsVisible("swatch-9"));
  EXPECT_FALSE(IsVisible("swatch-10"));
  Do("tap tool-eraser");
  EXPECT_FALSE(IsVisible("palette"));
  Do("tap tool-spray");
  EXPECT_TRUE(IsVisible("swatch-79"));
  EXPECT_FALSE(IsVisible("swatch-78"));
  EXPECT_FALSE(IsVisible("swatch-106"));
}

TEST_F(ColoringScreen, PickingAToolScrollsItsChosenSwatchIntoView) {
  // Going to the glitter and back makes the screen show the bucket's list afresh, with a chosen
  // swatch 26 places after the first one, 106.
  Do("tap tool-bucket\ntap swatch-132\ntap tool-glitter\ntap tool-bucket\nwait 0.1");
  const Rect palette = Visible("palette").WorldRect();
  const Rect swatch = Visible("swatch-132").WorldRect();
  // The overlap equals the swatch only when no part of it lies outside the palette.
  EXPECT_EQ(palette.Intersection(swatch), swatch);
}

TEST_F(ColoringScreen, AStrokeIsRelayedOnceHoweverOftenItsToolWasChosen) {
  int starts = 0;
  int ends = 0;
  Screen().paintingStart.Subscribe(Screen(), [&] { ++starts; });
  Screen().paintingEnd.Subscribe(Screen(), [&] { ++ends; });
  // The tool is chosen five times, so a relay added at each choice would make both counts 5.
  Do("tap tool-brush\ntap tool-brush\ntap tool-brush\ntap tool-brush\ntap tool-brush\nstroke 0.05 0.9 0.15 "
     "0.9");
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(ends, 1);
}

TEST_F(ColoringScreen, TheSliderSizesEveryBrushAndThePreview) {
  Screen().scaleSlider->SetValue(0.04f);
  for (const auto& tool : Screen().modes) {
    // Modes that are not brushes have no scale and are passed over. With the slider at 0.04 the
    // spray still reads 0.1, while the others take the value as it is.
    if (const auto* brush = dynamic_cast<const painting::BrushModeBase*>(tool.Get())) {
      EXPECT_FLOAT_EQ(brush->Scale(), brush->mode == painting::TexturedMode::Spray ? 0.1f : 0.04f);
    }
  }
  // The preview is scaled by half the slider's value, 0.04 / 2 = 0.02.
  EXPECT_EQ(Screen().scaleCircle->transform.scale, Vec2(0.02f));
}

TEST_F(ColoringScreen, UndoWithTheBucketLetsTheSameCellBeFilledAgain) {
  // The second dot hits the very cell that was filled and undone, which must count as unfilled
  // again.
  Do("tap tool-bucket\ndot 0.05 0.95\nwait 0.5\ntap undoButton\ndot 0.05 0.95\nwait 0.5");
  EXPECT_EQ(PaintAt({0.05f, 0.95f}), scenes::palette::colors[0].ToPixel());
}

TEST_F(ColoringScreen, TheDriverTellsTheBoardsPicturesApart) {
  const auto digests = [this] {
    // The driver answers with one line of words. The fourth and fifth are the digests, which are
    // only compared and mean nothing by themselves.
    std::istringstream line(Do("board"));
    std::string word, rect, size, paint, cover;
    line >> word >> rect >> size >> paint >> cover;
    return std::pair(paint, cover);
  };
  const auto start = digests();
  Do("tap tool-bucket\ndot 0.05 0.95\nwait 0.5");
  const auto filled = digests();
  EXPECT_NE(filled.first, start.first);
  // Filling a cell changes the paint and leaves the cover alone; after the undo both digests are
  // back at their first values.
  EXPECT_EQ(filled.second, start.second);
  Do("tap undoButton");
  EXPECT_EQ(digests(), start);
}

TEST_F(ColoringScreen, TheScreenKeepsClearOfTheBanner) {
  Launch();
  framework::AdManager::Instance().InitializeAds();
  // The page is opened only when the banner has a height, so that the screen is laid out with the
  // banner there.
  ASSERT_TRUE(RunUntil([] { return framework::AdManager::Instance().GetBannerAdHeight() > 0; }));
  OpenPage(page);
  Shoot("coloring-banner");
  const Rect banner = Visible("adArea").WorldRect();
  EXPECT_GT(banner.Size().y, 0);
  EXPECT_TRUE(Visible("tools").WorldRect().Intersection(banner).IsEmpty());
}

TEST_F(ColoringScreen, ZoomsOnBothBoards) {
  for (const char* opening : {"first", "second"}) {
    SCOPED_TRACE(opening);
    const Rect before = Visible("frame/board").WorldRect();
    Do("pinch 200 600\nwait 0.5");
    Shoot(fmt::format("zoomed-{}", opening));
    EXPECT_GT(Visible("frame/board").WorldRect().Size().x, 1.5f * before.Size().x);
    // Opening the page again gives the second pass a new board, and zooming has to work on that
    // one too.
    OpenPage(page);
  }
}

TEST_F(ColoringScreen, LeavingTellsHowManyWholeSecondsTheChildStayed) {
  // Leaving takes a little more than half a second of that.
  Wait(59.2f);
  Do("tap homeButton\nuntil scene TestMainScene");
  const auto events = ReadFile(config.dataFolder / "analytics.jsonl").value_or("");
  // 59.2 seconds and a little over half a second make about 59.7. The event says 59, as the time
  // is cut; rounding would make it 60.
  EXPECT_THAT(events, HasSubstr(R"("event":"painting_time","parameters":{"time":59})"));
}

class ColoringPanel : public support::ColoringJourney {};

TEST_F(ColoringPanel, OnlyAScreenWiderThanATabletsThresholdWidensTheToolRow) {
  // 1480 is the last width with the plain row. One pixel more gives 12 of padding at each side and
  // narrows the gaps from 8 to 7.
  for (const auto& [width, padding, spacing] :
       {std::tuple{1480, 0.0f, 8.0f}, std::tuple{1481, 12.0f, 7.0f}}) {
    SCOPED_TRACE(width);
    config.screenSize = {width, 2048};
    Launch();
    OpenPage(page);
    const auto& row = Visible("tools").Require<LinearLayout>();
    EXPECT_EQ(row.padding.left, padding);
    EXPECT_EQ(row.padding.right, padding);
    EXPECT_EQ(row.spacing, spacing);
  }
}

class WorkName : public support::EngineTest {};

TEST_F(WorkName, MovesOnToTheNextFreeSecond) {
  const LocalTime time = ParseTime("240105143012", "%y%m%d%H%M%S").value();
  EXPECT_EQ(NewWorkName(time), "240105143012.jpg");
  // The places where a name can be in use: the list of pages, the list of mandalas, a preference
  // under that name, and an export file.
  const std::vector<std::function<void(const std::string&)>> takers{
      [](const std::string& name) {
        content::StoredStringArray::Write(ColoringParameters::SavedFileNameParameter, {name});
      },
      [](const std::string& name) {
        content::StoredStringArray::Write(ColoringParameters::SavedFileNameMandalaParameter, {name});
      },
      [](const std::string& name) { Preferences().SetString(name, "a-page"); },
      [](const std::string& name) {
        painting::TextureSaver::SaveTexture(Texture(IVec2(2)), name, painting::TextureSaver::exportPrefix);
      }};
  // Each pass takes the name just offered and expects the next second. The first pass turns 12
  // into 13 and the last one ends at 16, while the names taken before stay taken.
  std::string expected = "240105143012.jpg";
  for (std::size_t i = 0; i < takers.size(); ++i) {
    takers[i](expected);
    expected = fmt::format("2401051430{}.jpg", 13 + i);
    EXPECT_EQ(NewWorkName(time), expected) << i;
  }
}

}  // namespace
}  // namespace coloring
