#include <fmt/format.h>

#include <functional>

#include "coloring/screen/mandala_texture_data_container.h"
#include "painting/saver/texture_data_container.h"
#include "support/board_fixture.h"
#include "support/older_coloring_fixture.h"

namespace {

using namespace engine;

// A mandala of two cells, parted by a line across its middle that stays whole at any size.
TexturePtr TwoCellDrawing() {
  auto drawing = std::make_shared<Texture>(IVec2(64));
  const auto pixels = drawing->EditAll();
  for (int i = 28 * 64; i < 36 * 64; ++i) pixels[i] = Rgba{0, 0, 0, 255};
  return drawing;
}

class History : public support::OlderColoringJourney {
 protected:
  // A coloring screen of either generation, and two points of it in different cells.
  struct Screen {
    const char* name;
    bool older;
    std::function<void(History&)> open;
    const char* first;
    const char* second;
  };

  static const std::vector<Screen>& Screens() {
    static const std::vector<Screen> screens{
        {"page", false, [](History& journey) { journey.OpenPage("pomberry-balloons"); }, "0.05 0.95",
         "0.5 0.5"},
        {"mandala", false,
         [](History& journey) {
           coloring::MandalaTextureDataContainer::Instance().mandalaTexture = TwoCellDrawing();
           journey.OpenSavedMandala("");
         },
         "0.5 0.25", "0.5 0.75"},
        {"older page", true, [](History& journey) { journey.OpenOlderPage("pomberry-balloons"); },
         "0.05 0.95", "0.5 0.5"},
        {"older mandala", true,
         [](History& journey) {
           painting::TextureDataContainer::SetTempTexture(TwoCellDrawing());
           journey.OpenOlderMandala("", false);
         },
         "0.5 0.25", "0.5 0.75"},
    };
    return screens;
  }

  void Open(const Screen& screen) {
    options.older = screen.older;
    if (screen.older) {
      LaunchOlder();
    } else {
      Launch();
    }
    screen.open(*this);
  }
};

// A press that comes while a fill is still growing waits for it: the fill ends whole and as one step, so that
// one undo takes away exactly that fill and a redo brings it back.
TEST_F(History, AFillCutShortByAPressIsStillOneStep) {
  for (const Screen& screen : Screens()) {
    SCOPED_TRACE(screen.name);
    Open(screen);
    Do(fmt::format("tap tool-bucket\ndot {}\nwait 0.5", screen.first));
    const Texture oneFill = PaintLayer();
    Do(fmt::format("dot {}\nwait 0.5", screen.second));
    const Texture twoFills = PaintLayer();
    ASSERT_FALSE(support::SamePixels(oneFill, twoFills));

    for (const char* press : {"tap undoButton", "tap redoButton", "tap resetButton", "tap tool-brush"}) {
      SCOPED_TRACE(press);
      // The same two fills on a cleared board, the second one cut short by the press.
      Do(fmt::format("tap tool-bucket\ntap resetButton\ndot {}\nwait 0.5\ndot {}\n{}", screen.first,
                     screen.second, press));
      if (std::string_view(press) != "tap undoButton") Do("tap undoButton");
      Do("wait 0.2");
      EXPECT_TRUE(support::SamePixels(PaintLayer(), oneFill)) << "undo takes away the second fill only";
      Do("tap redoButton\nwait 0.2");
      EXPECT_TRUE(support::SamePixels(PaintLayer(), twoFills)) << "redo brings it back whole";
    }
  }
}

}  // namespace
