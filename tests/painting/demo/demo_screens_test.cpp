/*
 * Plays the demo screens from start to finish with scripted input and looks at the boards and
 * files they leave behind. Each test launches an engine on a temporary data folder, sends it short
 * scripts, and inspects the current scene between them. Objects found in one scene must not be
 * kept across a scene change, so they are looked up anew.
 */
#include <sstream>

#include "driver/driver.h"
#include "engine/storage/files.h"
#include "painting/board/svg_cell_coloring_board.h"
#include "painting/demo/sample_cell_coloring.h"
#include "painting/demo/sample_main.h"
#include "scenes/demo/painting_demos.h"
#include "support/board_fixture.h"

namespace painting {
namespace {

using namespace engine;

class DemoScreens : public testing::Test {
 protected:
  DemoScreens() {
    scenes::RegisterPaintingDemos();
    engine_.Launch(SampleMain::sceneName);
  }

  void Play(const std::string& commands) {
    std::istringstream script(commands);
    driver::Driver(engine_, std::cout).Play(script);
  }

  static CellColoringBoard& Board() { return *Scenes().FindComponent<CellColoringBoard>(); }

  // Declared before the engine, which takes its path during construction and is destroyed first.
  support::TempFolder folder;

 private:
  Engine engine_{{.dataFolder = folder.Path(), .simulated = true}};
};

TEST_F(DemoScreens, AMandalaIsHandedOverOnceThenColoredAndSaved) {
  Play("tap mandalaButton\n wait 0.1\n stroke 0.95 0.1 0.9 0.3 0.7 0.9");
  // A copy, since the board it comes from goes away with its scene.
  const Texture drawing = *Board().GetCoverTexture();
  Play("tap colorButton\n until scene SampleDefaultCellColoring\n dot 0.5 0.5\n wait 0.4\n tap saveButton");
  EXPECT_TRUE(support::SamePixels(*Board().GetCoverTexture(), drawing));
  for (const char* file : {"_export/Export-Image-", "_saved/Saved-Image-", "_thumbnail/Thumbnail-Image-"}) {
    const TexturePtr picture = ReadPicture(folder / file);
    ASSERT_TRUE(picture) << file;
    EXPECT_EQ(picture->At(picture->Width() / 2, picture->Height() / 2), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(picture->At(0, picture->Height() - 1), whitePixel);
  }

  // Loading the coloring scene a second time must not show the mandala again, as it is handed over
  // for one opening.
  Scenes().Load(SampleCellColoring::sceneName);
  Play("wait 0.1");
  EXPECT_FALSE(support::SamePixels(*Board().GetCoverTexture(), drawing));
}

TEST_F(DemoScreens, TheSvgScreenTakesTheLaunchersPageOrElseItsOwn) {
  const auto opensSolidPage = [&](SVGDebugMode mode) {
    auto& launcher = *Scenes().FindComponent<SampleMain>();
    launcher.debugMode = mode;
    launcher.svgText = R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="9" height="9"/></svg>)";
    launcher.url = "ftp://nowhere";
    Play("tap svgButton\n until scene SampleSVGCellColoring\n wait 0.1");
    // Read before going home, because the board belongs to the scene that is about to close.
    const bool isSolid = Board().cellTrackingTexture->At(5, 5).a == 255;
    Play("tap homeButton\n until scene SampleMain");
    return isSolid;
  };
  EXPECT_TRUE(opensSolidPage(SVGDebugMode::textAsset));
  // In url mode the solid page in svgText is ignored and the address cannot be loaded, so the
  // screen falls back to its own page, which is not opaque at this pixel.
  EXPECT_FALSE(opensSolidPage(SVGDebugMode::url));
}

}  // namespace
}  // namespace painting
