/*
 * Builds four demo scenes in code: a launcher, two coloring demos that share one builder, and a
 * mandala demo. Each builder adds the screen component, lays out a board and its controls, and
 * stores handles to them in the screen's fields, so the click handlers can reach everything
 * through the screen. Tools are known by position: a button's place in its row is also the place
 * of its mode in the screen's list. The launcher loads the other demos, and the coloring demos'
 * home button leads back to it.
 */
#include "scenes/demo/painting_demos.h"

#include <fmt/format.h>

#include "engine/application.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/files.h"
#include "engine/storage/translations.h"
#include "painting/demo/sample_cell_coloring.h"
#include "painting/demo/sample_main.h"
#include "painting/demo/sample_mandala.h"
#include "scenes/paint/brushes.h"
#include "scenes/paint/palette.h"
#include "scenes/pieces/boards.h"
#include "scenes/pieces/controls.h"

namespace scenes {

using namespace engine;
using namespace painting;

namespace {

// The order matters: button i runs screen.modes[i], and PickColor takes glitter, crayon and spray
// to be at 2, 3 and 5. The bucket stays last because BuildColoringDemo marks the last button as
// chosen.
constexpr std::array toolNames{"eraser", "gradient", "glitter", "crayon", "brush", "spray", "bucket"};

// Has the marker move behind whichever of the buttons was clicked last.
void MarkChoice(Shape& marker, std::span<const Handle<Button>> buttons) {
  for (const Handle<Button>& button : buttons) {
    // The handle is captured by value, so the caller's vector may go away afterwards, as the local
    // one in BuildMandalaDemo does. The marker is captured by reference and is one object that
    // moves from button to button.
    button->onClick.Subscribe(marker, [&marker, button] {
      marker.Owner().SetParent(button->Owner());
      marker.Owner().SetSiblingIndex(0);
    });
  }
}

// Appends one button for each name to buttons. The vector should come in empty, because the loops
// below index it from 0, and chosen must be less than the number of names.
void AddToolRow(Object& page, std::span<const char* const> names, std::size_t chosen,
                std::vector<Handle<Button>>& buttons) {
  Object& row = Row(page, "tools", BottomStrip(130, 16), 8);
  for (const char* name : names)
    buttons.emplace_back(row.AddChild(fmt::format("tool-{}", name), Sized(92, 130)).Add<Button>());
  // The marker is added before the pictures, so it is the first child of the chosen button and
  // starts out beneath its picture. Later clicks keep that order by moving it to sibling index 0.
  MarkChoice(Box(buttons[chosen]->Owner(), "chosen", Whole(), theme::blush, 24), buttons);
  for (std::size_t i = 0; i < names.size(); ++i) {
    Art(buttons[i]->Owner(), "picture", Whole(8), fmt::format("Tools/{}", names[i]));
  }
}

// One strip of colours serves every tool.
void PickColor(SampleCellColoring& screen, std::size_t index) {
  // The index must lie within screen.colors. There may be fewer gradients than colors, so the
  // gradient index wraps: with 5 gradients, color 7 would take gradient 2.
  const Color color = screen.colors[index];
  // The cast is to a reference, so a mode at one of these places that is not a BrushModeBase
  // throws std::bad_cast. Reordering the modes therefore means changing these numbers too.
  const auto tool = [&](int place) -> auto& { return dynamic_cast<BrushModeBase&>(*screen.modes[place]); };
  screen.SetColor(color);
  screen.modeListParent->Require<GradientBrushMode>().ChangeColor(
      palette::gradients[index % palette::gradients.size()]);
  // These three brushes carry the color in their grain shape, so a new shape is made for each
  // pick.
  tool(2).SetBrushShape(GrainBrush(Grain::Glitter, color));
  tool(3).SetBrushShape(GrainBrush(Grain::Crayon, color));
  tool(5).SetBrushShape(GrainBrush(Grain::Spray, color));
}

void AddColorStrip(Object& page, SampleCellColoring& screen) {
  // The bottom strips are stacked by hand: the tools reach from 16 to 146, this strip from 152 to
  // 248, and the size slider starts at 248. A change to one height shifts the offsets of those
  // above it and the stage's bottom inset of 340.
  Object& strip = *Scroller(page, "palette", BottomStrip(96, 152), Axis::Horizontal).content;
  auto& row = MakeRow(strip, 0);
  row.fitsContent = true;
  row.padding = {12, 12};
  screen.colorPaletteParent = strip;
  screen.colors.assign(palette::colors.begin(), palette::colors.end());
  for (std::size_t i = 0; i < screen.colors.size(); ++i) {
    auto& button =
        strip.AddChild(fmt::format("swatch-{}", i), Sized(theme::target, theme::target)).Add<Button>();
    MakeRaised(button.Owner().AddChild("face", Whole(10)), screen.colors[i], theme::round);
    // The index is captured by value because the loop variable is gone by the time of a click.
    // PickColor then reads the color from screen.colors, so both have to keep the same order.
    button.onClick.Subscribe(screen, [&screen, i] { PickColor(screen, i); });
    screen.colorButtons.emplace_back(button);
  }
  // The first swatch starts as the chosen one, so the palette must not be empty.
  screen.colorPaletteBtn = screen.colorButtons.front();
  Shape& ring = Box(screen.colorPaletteBtn->Owner(), "chosen", Whole(1), theme::ink, theme::round);
  ring.rim = 4;
  MarkChoice(ring, screen.colorButtons);
}

void AddSizeSlider(Object& page, SampleCellColoring& screen) {
  screen.scaleSlider = SliderBar(page, "scaleSlider", BottomStrip(theme::target, 248, 120));
  screen.scaleSlider->minValue = palette::finestBrush;
  screen.scaleSlider->maxValue = palette::broadestBrush;
  screen.scaleSlider->SetValue(palette::startingBrush);
  // Multiplying this by the broadest brush gives 72 units, and by half of it 36, so the preview at
  // full scale stays 72 units wide.
  const float fullSize = 72 / palette::broadestBrush;
  Object& corner = page.AddChild("preview", BottomRight(22, 248));
  screen.brushPreview = Box(corner, "brushPreview", Centred(fullSize, fullSize), theme::ink, theme::round);
  // Comes last because the slider's range, its value and the preview are all in place by then.
  screen.InitScaleSlider();
}

// Dereferences the board and the buttons at once, so it has to run after all of them are assigned.
// The modes are looked up only on a click, which allows the list to be filled later.
void WireButtons(SampleCellColoring& screen) {
  for (std::size_t i = 0; i < screen.toolButtons.size(); ++i) {
    screen.toolButtons[i]->onClick.Subscribe(screen, [&screen, i] {
      screen.modeSwitcher->RunMode(*screen.modes[i]);
      screen.modes[i]->ChangeAudioClip();
    });
  }
  CellColoringBoard& board = *screen.board;
  // The main texture is asked for at each click and not captured here, so undo and redo work on
  // whichever texture the board has at that moment.
  screen.undoButton->onClick.Subscribe(board,
                                       [&board] { board.paintHistorySaver->Undo(board.GetMainTexture()); });
  screen.redoButton->onClick.Subscribe(board,
                                       [&board] { board.paintHistorySaver->Redo(board.GetMainTexture()); });
  screen.resetButton->onClick.Subscribe(screen, &SampleCellColoring::Reset);
  // The bucket has to forget its last fill.
  for (const auto& button : {screen.undoButton, screen.redoButton, screen.resetButton}) {
    button->onClick.Subscribe(screen, [&screen] { screen.modeSwitcher->Restart(); });
  }
  screen.saveButton->onClick.Subscribe(screen, &SampleCellColoring::SaveTexture);
  screen.homeButton->onClick.Subscribe(screen, [] { Scenes().Load(SampleMain::sceneName); });
}

// Both coloring demos come through here, the SVG screen as a kind of SampleCellColoring. The
// caller sets the page's source on the screen beforehand, since this function only builds the
// board and the controls around it.
void BuildColoringDemo(Object& scene, SampleCellColoring& screen, BoardKind kind) {
  Object& page = Page(scene, theme::cream);
  const BoardSet set = BoardWithTools(page, "stage", Inset({.top = 124, .bottom = 340}), kind);
  screen.board = set.board;
  screen.modeSwitcher = set.runner;
  screen.modeListParent = set.modeList;
  screen.modeTest = set.modeList.Require<BucketMode>();
  screen.waterMarkTexture = RenderedArt("Art/watermark-en");

  AddHistoryBar(page, screen);
  screen.saveButton = RoundButton(page, "saveButton", "check", TopRight(22, 18), theme::leaf);
  AddSizeSlider(page, screen);
  AddColorStrip(page, screen);
  // The chosen index is 6 of 7, the bucket, which agrees with modeTest above and with toolBtn
  // below.
  AddToolRow(page, toolNames, toolNames.size() - 1, screen.toolButtons);
  screen.toolBtn = screen.toolButtons.back();
  screen.toolListParent = screen.toolBtn->Owner().Parent();
  WireButtons(screen);
}

void BuildPictureDemo(Object& scene) {
  auto& screen = scene.AddChild("Sample").Add<SampleCellColoring>();
  screen.cellTrackingTexture = RenderedArt("Demo/page");
  BuildColoringDemo(scene, screen, BoardKind::Picture);
}

void BuildSvgDemo(Object& scene) {
  auto& screen = scene.AddChild("Sample").Add<SampleSVGCellColoring>();
  screen.defaultSVGText = DemoPage();
  BuildColoringDemo(scene, screen, BoardKind::Svg);
}

void BuildMandalaDemo(Object& scene) {
  Object& page = Page(scene, theme::cream);
  auto& screen = page.Add<SampleMandala>();
  // The bottom inset of 162 is the tool row's offset of 16, its height of 130 and another 16 of
  // space. There is no palette or slider here, so the stage reaches lower than in the coloring
  // demos.
  const MandalaSet set = MandalaWithTools(page, "stage", Inset({.top = 124, .bottom = 162}));
  screen.board = set.board;
  screen.modeSwitcher = set.runner;
  screen.drawMode = set.drawMode;
  screen.eraserMode = set.eraserMode;

  AddHistoryBar(page, screen);
  // A fresh mandala has nothing to undo or redo, so both buttons start disabled. The history bar
  // has to exist before this line.
  screen.undoButton->interactable = screen.redoButton->interactable = false;
  screen.colorButton = RoundButton(page, "colorButton", "palette", TopRight(22, 18), theme::leaf);
  std::vector<Handle<Button>> tools;
  // The names live in a temporary array, which lasts until the call returns, and AddToolRow keeps
  // no reference to it. The order decides which of the two handles below is the brush and which
  // the eraser.
  AddToolRow(page, std::array{"brush", "eraser"}, 0, tools);
  screen.drawModeButton = tools[0];
  screen.eraserModeButton = tools[1];
}

void BuildLauncher(Object& scene) {
  Object& page = Page(scene, theme::blush);
  auto& launcher = page.Add<SampleMain>();
  Art(page, "mascot", Centred(480, 480, {0, 200}), "Art/pomberry-painting");
  Object& row = Row(page, "demos", Centred(600, 200, {0, -220}), 80);
  ActionButton(row, "svgButton", "palette", theme::berry, Translate("demo_color"))
      .onClick.Subscribe(launcher, &SampleMain::LoadSVGColoringScene);
  ActionButton(row, "mandalaButton", "mandala", theme::grape, Translate("demo_mandala"))
      .onClick.Subscribe(launcher, &SampleMain::LoadMandalaScene);
}

}  // namespace

void RegisterPaintingDemos() {
  Scenes().Register(SampleMain::sceneName, BuildLauncher);
  Scenes().Register(SampleCellColoring::sceneName, BuildPictureDemo);
  Scenes().Register(SampleSVGCellColoring::sceneName, BuildSvgDemo);
  Scenes().Register(SampleMandala::sceneName, BuildMandalaDemo);
}

// Reads the file again on each call, and value() throws if there is no text to return.
std::string DemoPage() { return ReadFile(Application().AssetFolder() / "resources/Demo/page.svg").value(); }

}  // namespace scenes
