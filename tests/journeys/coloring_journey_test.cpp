/*
 * Plays through coloring a page or a mandala, saving it, coming back to it and passing the picture
 * on from the check screen. Tests drive the screens with scripted strokes and taps, then compare
 * PaintLayer with a copy taken earlier and look at the stored name lists, the preferences and the
 * picture files. Launch starts the app anew on the same data folder, so work found after it was
 * read from storage. WriteFault makes writes fail while it is in scope, which is how the full disk
 * is played.
 */
#include <functional>

#include "coloring/mandala/mandala_sample.h"
#include "content/storage/coloring_cache_data_store_manager.h"
#include "content/storage/save_system.h"
#include "content/storage/stored_string_array.h"
#include "device/desktop.h"
#include "engine/graphics/codecs.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/write_fault.h"
#include "engine/ui/text.h"
#include "framework/app/coloring_parameters.h"
#include "support/board_fixture.h"
#include "support/coloring_fixture.h"

namespace {

using namespace engine;
using namespace testing;
using content::StoredStringArray;
using framework::ColoringParameters;
namespace fs = std::filesystem;

constexpr auto page = "pomberry-balloons";
// Ends with a line break, so further commands can be appended; as a plain character pointer it
// must be wrapped in std::string first.
constexpr auto painting =
    "stroke 0.2 0.2 0.5 0.25 0.8 0.2\ntap tool-bucket\ntap swatch-111\ndot 0.5 0.5\nwait 0.5\n";

class Coloring : public support::ColoringJourney {
 protected:
  // Puts the album inside the test's own folder, before Launch starts the app with these settings.
  Coloring() { config.settings = fmt::format(R"({{"albumDir": "{}"}})", (folder / "album").string()); }

  static std::vector<std::string> Pages() {
    return StoredStringArray::Read(ColoringParameters::SavedFileNameParameter);
  }
  static std::vector<std::string> Mandalas() {
    return StoredStringArray::Read(ColoringParameters::SavedFileNameMandalaParameter);
  }
  static std::string ToastText() { return Visible("toast-text").Require<Text>().text; }
  static bool HasSaved() { return CurrentScene() == ColoringParameters::ColoringCheckScene; }
  // Taps save with each of its writes failing in turn, until there is none left to fail, and hands each
  // failed save to `failed`.
  void SaveThroughEachFault(const std::function<void()>& failed) {
    // If a save makes four writes, rounds 1 to 4 fail, and round 5 finds none left to fail and
    // reaches the check screen. The limit of 20 ends a save that never succeeds. Assertions here
    // leave only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    for (int nth = 1;; ++nth) {
      SCOPED_TRACE(nth);
      {
        // Lives for this block alone, so the callback runs with working writes. The callback has
        // to close the alert, or the next round would take the old one for its own result.
        const WriteFault full(nth);
        Do("tap saveButton");
        ASSERT_TRUE(RunUntil([] { return IsVisible("alert-ok") || HasSaved(); }));
      }
      if (HasSaved()) return;
      ASSERT_LT(nth, 20);
      failed();
    }
  }
  fs::path Cache() const { return config.dataFolder / "_CacheData"; }
  // Paints the page, saves it and comes back to it, and gives the work's name.
  std::string SaveAPaintedPage() {
    Launch();
    OpenPage(page);
    Do(std::string(painting) +
       "tap saveButton\nuntil scene coloringCheckScene\ntap goBackBtn\nuntil scene ColoringTestScene");
    return Pages().at(0);
  }
};

TEST_F(Coloring, APaintedPageIsSavedAndResumedWithTheSamePixels) {
  Launch();
  OpenPage(page);
  Shoot("coloring-opened");
  Do(std::string(painting) + "tap tool-crayon\nstroke 0.1 0.8 0.3 0.85\n");
  Shoot("coloring-painted");
  const Texture painted = PaintLayer();
  Do("tap saveButton\nuntil scene coloringCheckScene");
  Shoot("check");

  const auto names = Pages();
  ASSERT_THAT(names, SizeIs(1));
  // The keys point both ways: from the page to its work and from the work back to its page.
  EXPECT_EQ(Preferences().GetString(page), names[0]);
  EXPECT_EQ(Preferences().GetString(names[0]), page);
  for (const char* prefix : {"Export-", "Thumbnail-", "Saved-"})
    EXPECT_TRUE(SavedPicture(prefix, names[0])) << prefix;
  EXPECT_TRUE(fs::exists(config.dataFolder / "_JsonFiles" / (std::string(page) + ".json")));

  Launch();
  OpenPage(page);
  EXPECT_TRUE(support::SamePixels(PaintLayer(), painted));
  Do("tap undoButton\nwait 0.2");
  EXPECT_TRUE(support::SamePixels(PaintLayer(), painted)) << "the resumed work is the history's base";
  Do("stroke 0.1 0.1 0.2 0.12\ntap saveButton\nuntil scene coloringCheckScene");
  EXPECT_EQ(Pages(), names) << "a later save keeps the name";

  // Unlike undo, reset goes back past the resumed work: the first pixel is white again.
  Do("tap goBackBtn\nuntil scene ColoringTestScene\ntap resetButton\nwait 0.2");
  EXPECT_EQ(PaintLayer().Pixels().front(), whitePixel);
}

TEST_F(Coloring, AMandalaIsDrawnColoredSavedAndReopened) {
  Launch();
  OpenMandalaScreen();
  Shoot("mandala");
  Do("stroke 0.5 0.6 0.6 0.75 0.7 0.6\ntap colorButton\nuntil scene ColoringTestScene\nwait 0.6");
  Do(painting);
  Shoot("mandala-coloring");
  const Texture colored = PaintLayer();
  Do("tap saveButton\nuntil scene coloringCheckScene");
  ASSERT_THAT(Mandalas(), SizeIs(1));
  const std::string name = Mandalas()[0];
  // A mandala has a fourth picture, Line-, beside the three of a page. It is entered in a list of
  // its own and its name gets no key in the preferences.
  for (const char* prefix : {"Line-", "Export-", "Thumbnail-", "Saved-"})
    EXPECT_TRUE(SavedPicture(prefix, name)) << prefix;
  EXPECT_THAT(Pages(), IsEmpty());
  EXPECT_FALSE(Preferences().HasKey(name));

  // Back leads to this mandala, not to the page that was opened before it.
  content::ColoringCacheDataStoreManager::Instance().coloringContentCache =
      content::ColoringContentCache(page);
  Do("tap goBackBtn\nuntil scene ColoringTestScene\nwait 0.6");
  EXPECT_TRUE(support::SamePixels(PaintLayer(), colored));

  Launch();
  OpenSavedMandala(name);
  EXPECT_TRUE(support::SamePixels(PaintLayer(), colored));
  Do("tap saveButton\nuntil scene coloringCheckScene");
  // Saving the reopened mandala adds no second entry and keeps its name.
  EXPECT_EQ(Mandalas(), std::vector{name});
}

TEST_F(Coloring, TheMandalasHistoryButtonsFollowItsSteps) {
  Launch();
  OpenMandalaScreen();
  const auto& screen = *Scenes().FindComponent<coloring::MandalaSample>();
  const auto states = [&] {
    // Undo comes first, redo second; a lambda, so that each call reads the buttons afresh.
    return std::pair{screen.undoButton->interactable, screen.redoButton->interactable};
  };
  EXPECT_EQ(states(), std::pair(false, false));
  Do("stroke 0.5 0.6 0.6 0.75");
  EXPECT_EQ(states(), std::pair(true, false));
  Do("tap undoButton");
  EXPECT_EQ(states(), std::pair(false, true));
}

TEST_F(Coloring, ButtonsWaitForAMandalaBoardButHomeDoesNot) {
  Launch();
  OpenMandalaScreen();
  Do("tap colorButton\nuntil scene ColoringTestScene");
  // Tapped as soon as the scene is there, without the 0.6 seconds that the test above waits, so
  // the board is not ready and the three taps must do nothing.
  Do("tap undoButton\ntap resetButton\ntap saveButton");
  EXPECT_EQ(CurrentScene(), ColoringParameters::ColoringScene);
  EXPECT_THAT(Mandalas(), IsEmpty());
  Do("tap homeButton\nback\nuntil scene TestMainScene");
}

TEST_F(Coloring, ASaveOntoAFullDiskKeepsThePaintingAndEveryEarlierWork) {
  const std::string name = SaveAPaintedPage();
  // Kept as the yardstick: after every failed save the files must still hold these pixels, while
  // the board keeps the new stroke.
  const auto exported = SavedPicture("Export-", name);
  const auto layer = SavedPicture("Saved-", name);

  Do("tap tool-brush\nstroke 0.1 0.1 0.9 0.12");
  const Texture painted = PaintLayer();
  ASSERT_NO_FATAL_FAILURE(SaveThroughEachFault([&] {
    Do("until visible alert-ok");
    Shoot("full-disk");
    Do("tap alert-ok");
    EXPECT_EQ(CurrentScene(), ColoringParameters::ColoringScene);
    EXPECT_TRUE(support::SamePixels(PaintLayer(), painted));
    EXPECT_TRUE(support::SamePixels(*SavedPicture("Export-", name), *exported));
    EXPECT_TRUE(support::SamePixels(*SavedPicture("Saved-", name), *layer));
  }));
  // With no write left to fail, the saved layer is the new painting at last.
  EXPECT_TRUE(support::SamePixels(*SavedPicture("Saved-", name), painted));

  // A first save that fails at any of its writes, the record's and the keys' included, leaves no name and no
  // picture behind.
  Launch();
  OpenPage("little-lion");
  ASSERT_NO_FATAL_FAILURE(SaveThroughEachFault([&] {
    Do("tap alert-ok");
    EXPECT_EQ(Pages(), std::vector{name});
    EXPECT_FALSE(Preferences().HasKey("little-lion"));
    for (const char* place : {"_export", "_thumbnail", "_saved"}) {
      // Counts everything in the folder, so a half-written file would show too; the one entry
      // belongs to the first work.
      EXPECT_EQ(std::distance(fs::directory_iterator(config.dataFolder / place), {}), 1) << place;
    }
  }));
  EXPECT_THAT(Pages(), SizeIs(2));

  // After a relaunch both works open with what was last saved.
  Launch();
  OpenPage(page);
  EXPECT_TRUE(support::SamePixels(PaintLayer(), painted));
}

// A save whose picture cannot be put in place leaves the work as it was, then and at the next start, and
// nothing of its own behind.
TEST_F(Coloring, ASaveWhosePictureCannotBePutInPlaceLeavesTheWorkAsItWas) {
  const std::string name = SaveAPaintedPage();
  const auto exported = SavedPicture("Export-", name);
  const auto layer = SavedPicture("Saved-", name);
  const fs::path thumbnail = config.dataFolder / "_thumbnail" / ("Thumbnail-" + name);
  fs::remove(thumbnail);
  // A directory with something in it now bears the thumbnail's name, and a file cannot be renamed
  // over it, so the save fails although the disk takes writes.
  fs::create_directories(thumbnail / "in-the-way");

  Do("tap tool-brush\nstroke 0.1 0.1 0.9 0.12");
  Do("tap saveButton\nuntil visible alert-ok\ntap alert-ok");
  EXPECT_TRUE(support::SamePixels(*SavedPicture("Export-", name), *exported));

  // Checked again after a restart, since a start could also change what a broken save left.
  Launch();
  EXPECT_TRUE(support::SamePixels(*SavedPicture("Saved-", name), *layer));
  EXPECT_TRUE(support::SamePixels(*SavedPicture("Export-", name), *exported));
  for (const auto& entry : fs::recursive_directory_iterator(config.dataFolder)) {
    const std::string file = entry.path().filename();
    EXPECT_FALSE(file.starts_with(".unfinished-") || file.starts_with(".commit-") ||
                 file.starts_with(".replaced-"))
        << file << " is left over";
  }
  OpenPage(page);
  EXPECT_TRUE(support::SamePixels(PaintLayer(), *layer));
}

TEST_F(Coloring, APageThatCannotBeOpenedIsDroppedAndTheMainScreenLoads) {
  for (const std::string text :
       {"", "<svg", "not a picture", R"(<svg xmlns="http://www.w3.org/2000/svg"></svg>)"}) {
    SCOPED_TRACE(text);
    Launch();
    // The page is put into the cache and chosen by hand, so the coloring scene meets the bad text
    // without a tap on the main screen.
    content::SaveSystem::Instance().SaveCategoryContentSVG("broken", text);
    content::ColoringCacheDataStoreManager::Instance().coloringContentCache =
        content::ColoringContentCache("broken");
    Scenes().Load(ColoringParameters::ColoringScene);
    Do("until visible toast\nuntil scene TestMainScene");
    EXPECT_EQ(ToastText(), "This page could not be opened.");
    // Both cached forms must go, or the next visit could meet the same bad page.
    EXPECT_FALSE(fs::exists(Cache() / "SVG/broken.txt"));
    EXPECT_FALSE(fs::exists(Cache() / "SVGTexture/broken"));
  }
}

TEST_F(Coloring, AStoredPictureThatCannotBeReadIsMadeAgain) {
  Launch();
  OpenPage(page);
  const fs::path picture = Cache() / "SVGTexture" / page;
  // The picture may be written after the page has opened, so it is waited for before it is read
  // and cut.
  ASSERT_TRUE(RunUntil([&] { return fs::exists(picture); }));
  // The first 100 bytes leave a file that exists but no longer decodes.
  WriteFile(picture, ReadFile(picture)->substr(0, 100));

  // The unreadable file must not keep the page from opening; a stroke is drawn on it, and the
  // cached picture then has to become readable again.
  OpenPage(page);
  Do("stroke 0.2 0.2 0.5 0.25");
  EXPECT_TRUE(RunUntil([&] { return ReadPicture(picture) != nullptr; }));
}

TEST_F(Coloring, TheCheckScreenTellsWhetherTheAlbumTookThePicture) {
  Launch();
  OpenPage(page);
  Do("tap saveButton\nuntil scene coloringCheckScene\ntap saveBtn\nuntil visible toast");
  EXPECT_EQ(ToastText(), "Artwork saved.");
  EXPECT_FALSE(fs::is_empty(folder / "album"));
  // Otherwise the next wait would end on the toast that is still up.
  Do("until hidden toast");
  {
    const WriteFault full;
    Do("tap saveBtn\nuntil visible toast");
  }
  EXPECT_EQ(ToastText(), "The artwork could not be saved to the album.");
}

// The toast follows the content language, the shared text the device's. Without a mail app the share shows
// the picture's folder and says so in the device's language, with no path on the screen.
TEST_F(Coloring, TheCheckScreenSpeaksTheLanguagesItShould) {
  // In both rows the toast and the shared text are in different languages, so a text that follows
  // the wrong setting is noticed.
  for (const auto& [locale, language, toast, text, folderShown] :
       {std::tuple{"en_US", "ko", "작품이 저장되었어요.", "Let's color Pomberry together!",
                   "No mail app was found, so the folder with your picture is open now."},
        std::tuple{"ko_KR", "", "Artwork saved.", "함께 Pomberry 색칠하러 가요!",
                   "메일 앱을 찾지 못해서 그림이 있는 폴더를 열었어요."}}) {
    SCOPED_TRACE(locale);
    config.locale = locale;
    Launch();
    Preferences().SetString(ColoringParameters::Language, language);
    OpenPage(page);
    Do("tap saveButton\nuntil scene coloringCheckScene\ntap saveBtn\nuntil visible toast");
    Shoot(fmt::format("check-content-{}", language));
    EXPECT_EQ(ToastText(), toast);
    const std::string shared = Do("tap shareBtn\nwait 0.5");
    EXPECT_THAT(shared, AllOf(HasSubstr("| Coloring |"), HasSubstr(text), HasSubstr("/1656/10")));

    // Without the mailto scheme, the same tap must produce a file link instead.
    device::Desktop().simulatedSchemes.erase("mailto");
    Do("until hidden toast");
    EXPECT_THAT(Do("tap shareBtn\nuntil visible toast"), StartsWith("link file://"));
    EXPECT_EQ(ToastText(), folderShown);
  }
}

TEST_F(Coloring, WithoutAPictureTheCheckScreenSavesAndSharesNothing) {
  Launch();
  // Loaded directly, with nothing saved, so there is no picture to hand on.
  Scenes().Load(ColoringParameters::ColoringCheckScene);
  Do("until scene coloringCheckScene\ntap saveBtn\ntap shareBtn\nwait 1");
  EXPECT_FALSE(IsVisible("toast"));
  // The album folder must not even be created.
  EXPECT_FALSE(fs::exists(folder / "album"));
  Do("tap goGalleryBtn\nuntil scene TestMainScene");
  EXPECT_EQ(*ColoringParameters::panelTypeBefore, framework::PanelType::GALLERY);
}

// Random taps, strokes, pinches and back presses break nothing, on the page and on the mandala screens.
TEST_F(Coloring, AMonkeyBreaksNothing) {
  // Fixed seeds make a failure repeatable; adding 10 gives the mandala screen another series of
  // actions.
  for (const unsigned seed : {1U, 2U, 3U}) {
    SCOPED_TRACE(seed);
    Launch();
    OpenPage(page);
    Do(fmt::format("monkey {} 150", seed));
    OpenMandalaScreen();
    Do(fmt::format("monkey {} 150", seed + 10));
  }
}

// The board stays clear of the controls at every size that a phone or a tablet has.
TEST_F(Coloring, TheScreensFitPhonesAndTablets) {
  for (const IVec2 size : {IVec2{720, 1280}, IVec2{1080, 2340}, IVec2{1536, 2048}, IVec2{1768, 2208}}) {
    for (const char* locale : {"en_US", "ko_KR"}) {
      SCOPED_TRACE(fmt::format("{}x{} {}", size.x, size.y, locale));
      config.screenSize = size;
      config.locale = locale;
      Launch();
      OpenPage(page);
      const Rect board = Visible("frame/board").WorldRect();
      for (const char* control : {"homeButton", "saveButton", "scaleSlider", "palette", "tool-bucket"}) {
        // An empty intersection means that the control covers no part of the board.
        EXPECT_TRUE(Visible(control).WorldRect().Intersection(board).IsEmpty()) << control;
      }
      const std::string name = fmt::format("{}x{}-{}", size.x, size.y, locale);
      Shoot("coloring-" + name);
      Do("tap saveButton\nuntil scene coloringCheckScene");
      Shoot("check-" + name);
      OpenMandalaScreen();
      Shoot("mandala-" + name);
    }
  }
}

}  // namespace
