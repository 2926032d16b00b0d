/*
 * Drives the older page and mandala screens through whole journeys: open, paint, save, look at the
 * check screen, go back or home, and open again. The tests act through Do, which runs a script of
 * taps, strokes and waits. They then compare three things that have to agree: the carrier that
 * takes ids and file names from scene to scene, the preferences and stored lists, and the picture
 * files. Save returns only when the check scene is reached, so what follows it sees a finished
 * save.
 */
#include <fmt/format.h>

#include <sstream>

#include "coloring/check/image_save_manager.h"
#include "coloring/older/older_names.h"
#include "coloring/older/pmb_coloring_sample.h"
#include "content/server/data_download_manager.h"
#include "content/storage/coloring_cache_data_store_manager.h"
#include "content/storage/stored_string_array.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/write_fault.h"
#include "engine/ui/image.h"
#include "framework/app/coloring_parameters.h"
#include "painting/saver/texture_data_container.h"
#include "scenes/paint/palette.h"
#include "support/board_fixture.h"
#include "support/older_coloring_fixture.h"

namespace coloring::older {
namespace {

using namespace engine;
using namespace testing;
using content::StoredStringArray;
using framework::ColoringParameters;
namespace fs = std::filesystem;

constexpr auto firstPage = "little-car";
constexpr auto secondPage = "pomberry-balloons";
// Places on the board are fractions of its width and height, so the dot is in the middle. The wait
// keeps the stroke half a second behind it.
constexpr auto painting = "tap tool-bucket\ntap swatch-111\ndot 0.5 0.5\nwait 0.5\nstroke 0.2 0.2 0.5 0.25\n";

class OlderScreens : public support::OlderColoringJourney {
 protected:
  void SetUp() override { LaunchOlder(); }

  // Pages and mandalas are kept in two separate lists of file names, so a save must be looked for
  // in the list of its own kind.
  static std::vector<std::string> Pages() {
    return StoredStringArray::Read(ColoringParameters::SavedFileNameParameter);
  }
  static std::vector<std::string> Mandalas() {
    return StoredStringArray::Read(ColoringParameters::SavedFileNameMandalaParameter);
  }
  static bool IsChosen(std::string_view button) { return IsVisible(fmt::format("{}/chosen", button)); }
  // Gives the texture itself and not a copy, so that a test can compare pointers and tell which
  // holder the picture came from.
  static TexturePtr Shown() { return Visible("willSaveImage").Require<RawImage>().texture; }
  // Call it on a painting screen, with the check scene that this screen's save leads to; otherwise
  // the script waits for a scene that does not come.
  void Save(std::string_view checkScene) { Do(fmt::format("tap saveButton\nuntil scene {}", checkScene)); }

  // A mandala saved as the newer mandala screen would have left it.
  std::string StoreMandala() {
    // The drawing is handed over through the temporary texture, so it has to be set before the
    // screen opens. Its only line is row 32, pixels 2048 to 2111 of the 64 by 64 picture, which
    // parts the rows above from those below.
    Texture drawing(IVec2(64));
    const auto pixels = drawing.EditAll();
    for (int x = 0; x < 64; ++x) pixels[(32 * 64) + x] = Rgba{0, 0, 0, 255};
    painting::TextureDataContainer::SetTempTexture(std::make_shared<Texture>(drawing));
    OpenOlderMandala("", false);
    Do(std::string(painting));
    Save(ColoringParameters::MandalaCheckScene);
    // The save leaves the new work's name in the carrier, and a test needs that name to open the
    // work again.
    return Carrier().fileName;
  }
};

TEST_F(OlderScreens, AFirstSaveListsThePageOnceAndASecondPageLeavesItAlone) {
  OpenOlderPage(firstPage);
  Shoot("older-coloring");
  Do(painting);
  // Taken before the save leaves the screen, and compared later with the resumed board and with
  // the Saved- file.
  const Texture painted = PaintLayer();
  Save(ColoringParameters::ColoringCheckScene);
  Shoot("older-check");

  ASSERT_THAT(Pages(), SizeIs(1));
  const std::string name = Pages()[0];
  EXPECT_EQ(Carrier().fileName, name) << "saving again makes no second entry";
  // The link is stored both ways, from page to work and from work to page, and both entries have
  // to agree.
  EXPECT_EQ(Preferences().GetString(firstPage), name);
  EXPECT_EQ(Preferences().GetString(name), firstPage);
  for (const char* prefix : {"Export-", "Thumbnail-", "Saved-"}) EXPECT_TRUE(SavedPicture(prefix, name));
  EXPECT_EQ(SavedPicture("Thumbnail-", name)->Width(), 512);
  EXPECT_THAT(ReadFile(config.dataFolder / "_JsonFiles" / fmt::format("{}.json", firstPage)).value_or(""),
              HasSubstr(R"("svg":"")"));
  // The pointers are equal, so the check screen shows the very texture the holder has, not a
  // second one read from disk.
  EXPECT_EQ(Shown(), ImageSaveManager::Find()->willExportTexture);

  Do(fmt::format("tap goBackBtn\nuntil scene {}", pageScene));
  EXPECT_TRUE(support::SamePixels(PaintLayer(), painted)) << "back resumes the work just saved";
  Save(ColoringParameters::ColoringCheckScene);
  EXPECT_EQ(Pages(), std::vector{name});

  // The second page is opened with the first page's file name. The screen must drop a name that
  // belongs to another page, or the next save would overwrite the first work.
  OpenOlderPage(secondPage, name);
  EXPECT_THAT(Carrier().fileName, IsEmpty()) << "another page's work is no work of this one";
  EXPECT_FALSE(support::SamePixels(PaintLayer(), painted));
  Do(painting);
  Save(ColoringParameters::ColoringCheckScene);
  ASSERT_THAT(Pages(), SizeIs(2));
  EXPECT_EQ(Preferences().GetString(firstPage), name);
  // The first work's file still has its own pixels after the second page was saved.
  EXPECT_TRUE(support::SamePixels(*SavedPicture("Saved-", name), painted));
}

TEST_F(OlderScreens, AFailedSaveIsReportedAndLeavesNoNameBehind) {
  OpenOlderPage(firstPage);
  Do(painting);
  {
    // Writing fails for as long as this object lives. The short wait keeps it alive while the save
    // is tried, and the end of the block lets the second save below succeed.
    const WriteFault full;
    Do("tap saveButton\nwait 0.2");
  }
  Do("until visible alert-ok\ntap alert-ok");
  EXPECT_EQ(CurrentScene(), pageScene);
  EXPECT_THAT(Carrier().fileName, IsEmpty());
  EXPECT_THAT(Pages(), IsEmpty());
  Save(ColoringParameters::ColoringCheckScene);
  // Only the save that worked adds a name, and it is the one the carrier holds.
  EXPECT_EQ(Pages(), std::vector{Carrier().fileName});
}

TEST_F(OlderScreens, ASwatchActsOnlyForTheToolThatRuns) {
  OpenOlderPage(firstPage);
  EXPECT_TRUE(IsChosen("tool-gradient"));
  EXPECT_TRUE(IsChosen("swatch-0"));
  // The brush's swatches begin at 52, so swatch 54 is its third colour, index 2, which the pixel
  // is compared with below. The bucket must keep its own 106 although another swatch was tapped in
  // between.
  Do("tap tool-brush\ntap swatch-54\ntap tool-bucket");
  EXPECT_TRUE(IsChosen("swatch-106"));
  Do("tap tool-brush");
  EXPECT_TRUE(IsChosen("swatch-54"));
  EXPECT_FALSE(IsVisible("swatch-52/chosen"));
  Do("stroke 0.05 0.95 0.4 0.95");
  const Texture layer = PaintLayer();
  // Turns a point on the stroke into a pixel. The size is reduced by one so that the fraction 1
  // falls on the last pixel: on a layer 1024 wide, 0.3 gives round(0.3 * 1023) = 307.
  const IVec2 pixel = glm::round(Vec2(0.3f, 0.95f) * Vec2(layer.Size() - 1));
  EXPECT_EQ(layer.Pixels()[(pixel.y * layer.Width()) + pixel.x], scenes::palette::colors[2].ToPixel());
  Do("tap tool-eraser");
  EXPECT_FALSE(IsVisible("palette"));
  EXPECT_THAT(ReadFile(config.dataFolder / "analytics.jsonl").value_or(""),
              HasSubstr(R"("event":"painting_tool","parameters":{"type":"clk_erase"})"));
}

// The page screen writes the debug lines of the swatch each tool had last, of its colour events, but not of a
// gradient, and of its time; the mandala screen writes none. Every event is sent all the same.
TEST_F(OlderScreens, EachScreenWritesTheDebugLinesOfItsOwnEventsOnly) {
  // Notes the length of the log first and reads only what was added during the actions. A line is
  // listed once for each kind it contains.
  const auto linesWhile = [&](std::string_view actions) {
    const std::size_t from = LogText().size();
    Do(fmt::format("tap tool-brush\ntap tool-gradient\ntap swatch-1\ntap tool-crayon\ntap swatch-26\n{}",
                   actions));
    std::vector<std::string> lines;
    std::istringstream log(LogText().substr(from));
    for (std::string line; std::getline(log, line);) {
      for (const char* kind : {"[FB]", "Stay Time", "Color Index"}) {
        if (line.find(kind) != line.npos) lines.push_back(line);
      }
    }
    return lines;
  };
  OpenOlderPage(firstPage);
  // The first three lines tell the swatch a tool had when it was picked, so the crayon reports 25,
  // and the tap on 26 shows only in the event after it.
  EXPECT_THAT(linesWhile(fmt::format("tap homeButton\nuntil scene {}", mainScene)),
              ElementsAre(HasSubstr("Last brush Color Index: 52"), HasSubstr("Last gradient Color Index: 0"),
                          HasSubstr("Last crayon Color Index: 25"),
                          HasSubstr("[FB] Event: painting_color_unlock, parameter: type, value: clk_26"),
                          HasSubstr("Stay Time: "), HasSubstr("[FB] Event: painting_time, parameter: time")));

  painting::TextureDataContainer::SetTempTexture(std::make_shared<Texture>(IVec2(64)));
  OpenOlderMandala("", false);
  EXPECT_THAT(
      linesWhile(fmt::format("tap saveButton\nuntil scene {}", ColoringParameters::MandalaCheckScene)),
      IsEmpty());
  // This file holds the events of both visits, so what the debug lines left out, such as the
  // gradient's clk_1, has to be found here.
  const std::string events = ReadFile(config.dataFolder / "analytics.jsonl").value_or("");
  for (const char* sent : {R"("clk_gradient")", R"("clk_1")", R"("clk_mandala_finish")", "painting_time"})
    EXPECT_THAT(events, HasSubstr(sent));
}

TEST_F(OlderScreens, AStrokeIsRelayedOnceHoweverOftenItsToolWasChosen) {
  OpenOlderPage(firstPage);
  auto& screen = *Scenes().FindComponent<PMBColoringSample>();
  int starts = 0;
  // Counts what the screen passes on. If each choice of the tool added another relay, one stroke
  // would count three times.
  screen.paintingStart.Subscribe(screen, [&] { ++starts; });
  Do("tap tool-brush\ntap tool-brush\ntap tool-brush\nstroke 0.05 0.9 0.15 0.9");
  EXPECT_EQ(starts, 1);
}

TEST_F(OlderScreens, HomeAndBackEmptyTheCarrierAndReturnAtOnce) {
  for (const char* leave : {"tap homeButton", "back"}) {
    // A file name is handed over on opening, so that the carrier has something to lose on the way
    // out.
    OpenOlderPage(firstPage, "240105143012.jpg");
    Do(fmt::format("{}\nuntil scene {}", leave, mainScene));
    EXPECT_THAT(Carrier().id, IsEmpty()) << leave;
    EXPECT_THAT(Carrier().fileName, IsEmpty());
    EXPECT_TRUE(Carrier().is_free);
  }
}

TEST_F(OlderScreens, APageThatCannotBeOpenedLeadsBack) {
  Carrier().id = "no-such-page";
  Scenes().Load(pageScene);
  ASSERT_TRUE(RunUntil([] { return Scenes().CurrentName() == mainScene; }));
  // The toast is waited for on its own, since it need not show in the same frame in which the
  // scene changes.
  EXPECT_TRUE(RunUntil([] { return IsVisible("toast"); }));
}

TEST_F(OlderScreens, APageFirstOpenedOnTheNewerScreensOpensFromTheirText) {
  bool fetched = false;
  // The download must have called back before the scene is loaded, because the older screen is to
  // open from the text it stored.
  content::DataDownloadManager::Instance()->SetSVGContentByID(secondPage, [&] { fetched = true; });
  ASSERT_TRUE(RunUntil([&] { return fetched; }));
  Carrier().id = secondPage;
  Scenes().Load(pageScene);
  ASSERT_TRUE(RunUntil([] { return Scenes().CurrentName() == pageScene; }));
  // The scene has its name before the board has to be ready, so a few frames may pass first.
  Frames(3);
  EXPECT_TRUE(Scenes().FindComponent<PMBColoringSample>()->IsBoardReady());
}

TEST_F(OlderScreens, ASavedMandalaIsContinuedOrStartedAgain) {
  const std::string name = StoreMandala();
  ASSERT_THAT(Mandalas(), ElementsAre(name));
  const TexturePtr painted = SavedPicture("Saved-", name);
  for (const char* prefix : {"Line-", "Export-", "Thumbnail-"}) EXPECT_TRUE(SavedPicture(prefix, name));

  LaunchOlder();
  // The work is opened by its name alone, and the paint must match the file saved before the new
  // launch.
  OpenOlderMandala(name, false);
  Shoot("older-mandala");
  EXPECT_TRUE(support::SamePixels(PaintLayer(), *painted));
  Do("tap tool-brush");
  EXPECT_TRUE(IsVisible("swatch-52")) << "its panel shows the running tool's palette only";
  EXPECT_FALSE(IsVisible("swatch-0"));
  Save(ColoringParameters::MandalaCheckScene);
  EXPECT_EQ(Mandalas(), std::vector{name});

  // With the list emptied, only the next save can put the name back; otherwise the check after it
  // would pass on the old entry.
  StoredStringArray::Write(ColoringParameters::SavedFileNameMandalaParameter, {});
  // Starting again keeps the file name but gives a white board. The save then uses up the request,
  // so the next opening is not reset as well.
  OpenOlderMandala(name, true);
  EXPECT_EQ(PaintLayer().Pixels().front(), whitePixel);
  Save(ColoringParameters::MandalaCheckScene);
  EXPECT_EQ(Mandalas(), std::vector{name});
  EXPECT_FALSE(Carrier().mandalaReset);
  EXPECT_THAT(ReadFile(config.dataFolder / "analytics.jsonl").value_or(""), HasSubstr("clk_mandala_finish"));
  Do(fmt::format("tap goBackBtn\nuntil scene {}", mandalaScene));
}

TEST_F(OlderScreens, TheCheckScreenShowsTheLatestWorkOfEitherGeneration) {
  OpenOlderPage(firstPage);
  Save(ColoringParameters::ColoringCheckScene);
  // Holding the pointer keeps this texture alive, so the newer picture cannot get the same address
  // and pass for it.
  const TexturePtr older = Shown();

  // The newer screen, opened as the newer library would open it. The main button is where the check mark
  // was, so it waits for a tap that is not the second of a double tap.
  Do(fmt::format("wait 0.5\ntap goMainBtn\nuntil scene {}", mainScene));
  bool fetched = false;
  content::DataDownloadManager::Instance()->SetSVGContentByID(secondPage, [&] { fetched = true; });
  ASSERT_TRUE(RunUntil([&] { return fetched; }));
  // The newer screen takes its page from this cache, so it is filled before the scene is loaded.
  content::ColoringCacheDataStoreManager::Instance().coloringContentCache =
      content::ColoringContentCache(secondPage);
  Scenes().Load(ColoringParameters::ColoringScene);
  ASSERT_TRUE(RunUntil([] { return Scenes().CurrentName() == ColoringParameters::ColoringScene; }));
  Do(std::string(painting));
  Do("tap saveButton\nuntil scene coloringCheckScene");
  EXPECT_NE(Shown(), older);
  // Both generations have a holder for the export. After a newer save the older holder is empty,
  // which leaves no stale picture for the check screen to pick.
  EXPECT_EQ(Shown(), content::ColoringCacheDataStoreManager::Instance().willSavedData->willExportTexture);
  EXPECT_FALSE(ImageSaveManager::Find()->willExportTexture);

  LaunchOlder();
  OpenOlderPage(firstPage, Pages().at(0));
  Save(ColoringParameters::ColoringCheckScene);
  EXPECT_EQ(Shown(), ImageSaveManager::Find()->willExportTexture);
}

}  // namespace
}  // namespace coloring::older
