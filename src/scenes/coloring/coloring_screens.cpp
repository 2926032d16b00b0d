/*
 * Builds the object trees of the coloring, mandala and check screens in code and registers each
 * builder under its scene name. The newer coloring screen and the two older ones share the helpers
 * for the board set, size slider, palettes and tool row, and a Wiring value passed down decides
 * which click handlers the buttons get. The helpers store handles to what they create in the
 * screen and panel components, so a builder adds those components before it calls the helpers.
 */
#include "scenes/coloring/coloring_screens.h"

#include <fmt/format.h>

#include "coloring/check/color_check_ui_manager.h"
#include "coloring/mandala/mandala_sample.h"
#include "coloring/older/older_names.h"
#include "coloring/older/pmb_coloring_default_sample.h"
#include "coloring/older/pmb_coloring_default_ui_manager.h"
#include "coloring/older/pmb_coloring_sample.h"
#include "coloring/panel/ui_manager_script.h"
#include "coloring/screen/coloring_buttons.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/resources.h"
#include "engine/storage/translations.h"
#include "framework/app/coloring_parameters.h"
#include "scenes/paint/brushes.h"
#include "scenes/paint/palette.h"
#include "scenes/pieces/boards.h"
#include "scenes/pieces/controls.h"
#include "scenes/pieces/loading_overlay.h"
#include "scenes/pieces/sounds.h"
#include "screens/main/tablet_ui_change.h"

namespace scenes {

using namespace engine;
using namespace coloring;
using framework::ColoringParameters;

namespace {

using Swatches = std::vector<Handle<Object>>;

// Who wires the tool and palette buttons: on the newer screen each button its own click, on the older ones
// the screen (by the buttons' places and tags), and on the older mandala screen its panel the tool buttons
// too.
enum class Wiring { Buttons, Screen, ScreenAndPanel };

// Borrows the screen for the length of a build call; the helpers turn the reference into handles
// where something has to keep it.
struct PaletteParts {
  ColoringPaintManager& screen;
  Wiring wiring;
};

// The name serves three uses: the object's name, the picture under Tools/, and the
// coloringToolModeName of a button that wires itself. A renamed tool therefore needs a picture of
// the same name.
struct ToolInfo {
  const char* name;
  ColoringToolMode mode;
};
// The order here is the order of the buttons in the row and of the screen's coloringToolBtns. The
// eraser is the one tool without a palette of its own.
constexpr std::array tools{
    ToolInfo{"eraser", ColoringToolMode::Erase},    ToolInfo{"gradient", ColoringToolMode::Gradient},
    ToolInfo{"glitter", ColoringToolMode::Glitter}, ToolInfo{"crayon", ColoringToolMode::Crayon},
    ToolInfo{"brush", ColoringToolMode::Brush},     ToolInfo{"spray", ColoringToolMode::Spray},
    ToolInfo{"bucket", ColoringToolMode::Bucket}};

// The brush's width at the broadest is this many units in the preview.
constexpr float broadestPreview = 80;

AudioClipPtr ButtonClip() { return Resources().Load<const AudioClip>("Sound/02_button"); }

// --- The coloring screen

struct BoardParts {
  Handle<Object> root;
  Handle<painting::CellColoringBoard> board;
  Handle<painting::ColoringModeRunner> runner;
  Handle<Object> modeList;
  Handle<Graphic> preview;
};

// The preview circle is a child of the board set's root, so each board set has its own and they
// are shown or hidden together with it.
BoardParts AddBoardSet(Object& page, std::string name, BoardKind kind) {
  const BoardSet set = BoardWithTools(page, std::move(name), Inset({.top = 124, .bottom = 340}), kind);
  Shape& preview = Box(set.root, "brushPreview", Centred(80, 80), theme::ink, theme::round);
  preview.rim = 3;
  return {set.root, set.board, set.runner, set.modeList, preview};
}

// A swatch with its ring, named by its place among all the palettes' buttons.
Button& AddSwatch(Object& strip, Swatches& list, std::string_view tag) {
  // The strip is shared by all palettes and its children are counted before this one is added. The
  // first swatch is swatch-0, and after ten gradients the first glitter would be swatch-10.
  Object& object =
      strip.AddChild(fmt::format("swatch-{}", strip.ChildCount()), Sized(theme::target, theme::target));
  object.tag = tag;
  auto& button = object.Add<Button>();
  Shape& ring = Box(object, "chosen", Whole(1), theme::ink, theme::round);
  ring.rim = 4;
  // The ring starts hidden, so a new swatch does not look chosen.
  ring.Owner().SetActive(false);
  list.emplace_back(object);
  return button;
}

void AddPicture(Object& swatch, TexturePtr picture) {
  auto& face = swatch.AddChild("face", Whole(10)).Add<RawImage>();
  face.texture = std::move(picture);
  face.cornerRadius = theme::round;
  face.fit = Fit::Cover;
  // The ring was added first, so the face is moved to the front of the sibling order to leave the
  // ring after it.
  face.Owner().SetSiblingIndex(0);
}

void AddColor(Object& swatch, Color color) {
  MakeRaised(swatch.AddChild("face", Whole(10)), color, theme::round).Owner().SetSiblingIndex(0);
}

// Gives the button the manager that wires its click, on the screen whose buttons wire themselves.
template <class Manager, class Model>
void Wire(Button& button, const PaletteParts& parts, Model& model, Handle<Model> Manager::*slot) {
  // With the other wirings the button still has its tag and its model, but no manager, and its
  // click is left to the screen.
  if (parts.wiring != Wiring::Buttons) return;
  auto& manager = button.Owner().Add<Manager>();
  manager.coloringPaintManager = parts.screen;
  manager.btn = button;
  // `slot` points to the manager's member for the model. This lets one function serve managers
  // whose members have different types and names, such as gradientColorModel, textureModel and
  // colorModel.
  manager.*slot = model;
}

void AddGradients(Object& strip, const PaletteParts& parts, Swatches& list) {
  for (const auto& colors : palette::gradients) {
    Button& button = AddSwatch(strip, list, PaletteTags::gradient);
    AddPicture(button.Owner(), GradientSwatch(colors));
    auto& model = button.Owner().Add<GradientColorModel>();
    // The face is only a picture of the gradient; the model keeps the colours themselves for the
    // click to use.
    model.gradientColor = colors;
    Wire(button, parts, model, &GradientColorButtonManager::gradientColorModel);
  }
}

// The count is deduced from the array, so the glitters may differ in number from the common
// colours. Manager appears in no parameter, so the caller has to name it.
template <class Manager, std::size_t count>
void AddGrains(Object& strip, const PaletteParts& parts, Swatches& list, Grain grain,
               const std::array<Color, count>& colors, std::string_view tag) {
  for (const Color color : colors) {
    Button& button = AddSwatch(strip, list, tag);
    AddPicture(button.Owner(), GrainSwatch(grain, color));
    auto& model = button.Owner().Add<TextureModel>();
    // Two textures are made from the same grain and colour: one to look at on the swatch, and this
    // one for the tool.
    model.targetTexture = GrainBrush(grain, color);
    Wire(button, parts, model, &Manager::textureModel);
  }
}

template <class Manager>
void AddColors(Object& strip, const PaletteParts& parts, Swatches& list, std::string_view tag) {
  for (const Color color : palette::colors) {
    Button& button = AddSwatch(strip, list, tag);
    AddColor(button.Owner(), color);
    auto& model = button.Owner().Add<ColorModel>();
    model.targetColor = color;
    Wire(button, parts, model, &Manager::colorModel);
  }
}

// Puts the swatches of six tools into one scrolling strip, while each tool's swatches also go into
// a list of their own in the panel. Nothing is hidden here, so right after the build the strip
// holds every palette at once.
void AddPalettes(Object& body, const PaletteParts& parts, UIManagerScript& panel) {
  ColoringPaintManager& screen = parts.screen;
  Object& palettes = *Scroller(body, "palette", BottomStrip(96, 152), Axis::Horizontal).content;
  auto& row = MakeRow(palettes, 0);
  row.fitsContent = true;
  row.padding = {12, 12};
  // The screen gets both the strip that holds the swatches and the object around it.
  screen.coloringPalletteParent = palettes;
  screen.colorPalletteObj = palettes.Parent();
  // The order of these calls fixes the places and the numbered names of the swatches, so a palette
  // added in between renames all that follow.
  AddGradients(palettes, parts, panel.gradientBtnList);
  AddGrains<GlitterColorButtonManager>(palettes, parts, panel.glitterBtnList, Grain::Glitter,
                                       palette::glitters, PaletteTags::glitter);
  AddGrains<CrayonColorButtonManager>(palettes, parts, panel.crayonBtnList, Grain::Crayon, palette::colors,
                                      PaletteTags::crayon);
  // Brush and bucket paint plain colours, so their swatches carry a ColorModel, where the grainy
  // tools carry a TextureModel.
  AddColors<BrushColorButtonManager>(palettes, parts, panel.brushBtnList, PaletteTags::brush);
  AddGrains<SprayColorButtonManager>(palettes, parts, panel.sprayBtnList, Grain::Spray, palette::colors,
                                     PaletteTags::spray);
  AddColors<BucketColorButtonManager>(palettes, parts, panel.bucketBtnList, PaletteTags::bucket);
}

void AddToolRow(Object& body, const PaletteParts& parts, UIManagerScript& panel) {
  ColoringPaintManager& screen = parts.screen;
  // The tools end at 16 + 130 = 146 units from the bottom, just below the palette at 152, which
  // ends at 152 + 96 = 248, where the slider begins. Changing one height means moving the strips
  // above it.
  Object& row = Row(body, "tools", BottomStrip(130, 16), 8);
  panel.coloringToolLayoutGroup = row.Get<LinearLayout>();
  for (const auto& [name, mode] : tools) {
    Object& object = row.AddChild(fmt::format("tool-{}", name), Sized(92, 130));
    auto& button = object.Add<Button>();
    // Hidden at first, and added before the picture so that it comes earlier in the sibling order.
    Box(object, "chosen", Whole(), theme::blush, 24).Owner().SetActive(false);
    Art(object, "picture", Whole(8), fmt::format("Tools/{}", name));
    // Set with every wiring, although only the older screens find their buttons by tag.
    object.tag = older::toolButtonTag;
    if (parts.wiring == Wiring::Buttons) {
      auto& tool = object.Add<ColoringToolManager>();
      tool.coloringToolModeName = name;
      tool.toolMode = mode;
      tool.coloringPaintManager = screen;
      tool.btn = button;
    }
    // Left out where the panel wires the tool buttons itself.
    if (parts.wiring != Wiring::ScreenAndPanel) object.Add<ButtonEventHandle>();
    screen.coloringToolBtns.emplace_back(button);
  }
}

// The slider and its finest dot lie on a panel of their own, `left` units in from the left edge.
Object& AddSizeSlider(Object& body, ColoringPaintManager& screen, float left = 0) {
  // The panel holds only the slider and its fine dot. The preview below is a child of the body, so
  // hiding the returned panel leaves the preview alone.
  Object& panel = body.AddChild("sizePanel", Inset({.left = left}));
  Box(panel, "fine", BottomLeft(70, 248 + 38, {12, 12}), theme::ink, theme::round);
  screen.scaleSlider = SliderBar(panel, "scaleSlider", BottomStrip(theme::target, 248, 120));
  // The limits come before the value, so that the starting width is set against this range and not
  // the slider's default one.
  screen.scaleSlider->minValue = palette::finestBrush;
  screen.scaleSlider->maxValue = palette::broadestBrush;
  screen.scaleSlider->SetValue(palette::startingBrush);
  // At a scale of half the slider's value, as the screen sets it.
  const float fullSize = 2 * broadestPreview / palette::broadestBrush;
  // With the slider at broadestBrush the circle's scale is broadestBrush / 2, and fullSize times
  // that is 80 units, which is broadestPreview whatever the palette's limit is.
  Object& corner =
      MakeRaised(body.AddChild("preview", BottomRight(18, 248)), theme::white, theme::round).Owner();
  screen.scaleCircle =
      Box(corner, "scaleCircle", Centred(fullSize, fullSize), theme::ink, theme::round).Owner();
  return panel;
}

// The older screens fold the size slider away with a button at its left.
void AddFoldingSizeSlider(Object& body, ColoringPaintManager& screen) {
  constexpr float buttonRoom = 100;
  // The panel starts 100 units in and the button is placed outside it, so the button stays in
  // reach when the panel is folded away.
  Object& panel = AddSizeSlider(body, screen, buttonRoom);
  Button& fold = RoundButton(body, "sliderFoldBtn", "chevron-down", BottomLeft(18, 248));
  auto& folding = fold.Owner().Add<SliderActiveManager>();
  folding.sliderPanel = panel;
  // Takes the chevron-down that the button already shows, so this has to be read before anything
  // changes the button's picture.
  folding.expandLessSprite = fold.image->sprite;
  folding.expandMoreSprite = LoadSprite("Icons/chevron-up");
}

void BuildColoringScene(Object& scene) {
  Object& page = Page(scene, theme::cream);
  page.tag = UIManagerScript::tag;
  auto& screen = page.Add<ColoringPaintManager>();
  auto& panel = page.Add<UIManagerScript>();
  Object& body = page.AddChild("body", Whole());
  // The controls go into the body and the ad strip lies beside it, starting with no height.
  // Whoever makes room for the strip can resize the body alone, and the boards, slider and buttons
  // follow.
  panel.aboveAdArea = body;
  panel.adArea = Box(page, "adArea", BottomStrip(0), theme::sand).Owner();

  const BoardParts pageSet = AddBoardSet(body, "pageBoard", BoardKind::Svg);
  screen.coloringBoardObj = pageSet.root;
  // The board set hands out the base type, and the cast gives null should the board be of another
  // kind.
  screen.coloringBoard = dynamic_cast<painting::SVGCellColoringBoard*>(pageSet.board.Get());
  screen.coloringModeSwitcher = pageSet.runner;
  screen.coloringModeListParent = pageSet.modeList;
  screen.coloringBrushPreview = pageSet.preview;
  // This screen carries two complete board sets, each with its own runner, tools and preview, and
  // the screen component holds both. The older screens build just one.
  const BoardParts pictureSet = AddBoardSet(body, "pictureBoard", BoardKind::Picture);
  screen.mandalaBoardObj = pictureSet.root;
  screen.mandalaBoard = pictureSet.board;
  screen.mandalaModeSwitcher = pictureSet.runner;
  screen.mandalaModeListParent = pictureSet.modeList;
  screen.mandalaBrushPreview = pictureSet.preview;
  screen.waterMarkTexture = RenderedArt("Art/watermark-ko");
  screen.waterMarkTexture_EN = RenderedArt("Art/watermark-en");

  AddHistoryBar(body, screen);
  screen.saveButton = RoundButton(body, "saveButton", "check", TopRight(22, 18), theme::leaf);
  AddSizeSlider(body, screen);
  AddPalettes(body, {screen, Wiring::Buttons}, panel);
  AddToolRow(body, {screen, Wiring::Buttons}, panel);
  // Attached to the scene after the page, so it is not part of the page and comes later in the
  // sibling order.
  LoadingOverlay(scene);
}

// --- The older coloring screens

// Everything but the panel, which the caller places, and the board set, which it chooses.
void AddOlderScreen(Object& page, older::OlderColoringScreen& screen, UIManagerScript& panel, BoardKind kind,
                    Wiring wiring) {
  Object& body = page.AddChild("body", Whole());
  panel.aboveAdArea = body;
  panel.adArea = Box(page, "adArea", BottomStrip(0), theme::sand).Owner();
  const BoardParts set = AddBoardSet(body, kind == BoardKind::Svg ? "pageBoard" : "pictureBoard", kind);
  // `board` is set for either kind, while coloringBoard is null unless the board is an
  // SVGCellColoringBoard. Code that serves both older screens can rely only on the first.
  screen.board = set.board;
  screen.coloringBoard = dynamic_cast<painting::SVGCellColoringBoard*>(set.board.Get());
  screen.modeSwitcher = set.runner;
  screen.modeListParent = set.modeList;
  screen.coloringBrushPreview = set.preview;
  // One audio source on the page plays the click for the whole screen; the tools have audio
  // sources of their own.
  auto& click = page.Add<AudioSource>();
  click.clip = ButtonClip();
  screen.audiosource = click;
  screen.waterMarkTexture = RenderedArt("Art/watermark-ko");
  screen.waterMarkTexture_EN = RenderedArt("Art/watermark-en");

  AddHistoryBar(body, screen);
  screen.saveButton = RoundButton(body, "saveButton", "check", TopRight(22, 18), theme::leaf);
  AddFoldingSizeSlider(body, screen);
  AddPalettes(body, {screen, wiring}, panel);
  AddToolRow(body, {screen, wiring}, panel);
  // The panel's touches reach it, though it makes nothing of them.
  panel.Owner().Add<TouchEventHandle>();
}

void BuildOlderPageScene(Object& scene) {
  Object& page = Page(scene, theme::cream);
  page.tag = UIManagerScript::tag;
  auto& screen = page.Add<older::PMBColoringSample>();
  // The panel sits on the page itself, next to the screen component, which is why the page bears
  // the panel's tag here.
  AddOlderScreen(page, screen, page.Add<UIManagerScript>(), BoardKind::Svg, Wiring::Screen);
}

// The panel finds its parts by tag once the screen has collected its swatches, so it sits below the screen.
void BuildOlderMandalaScene(Object& scene) {
  Object& page = Page(scene, theme::cream);
  page.tag = older::screenTag;
  auto& screen = page.Add<older::PMBColoringDefaultSample>();
  Object& holder = page.AddChild("panel", Whole());
  holder.tag = UIManagerScript::tag;
  auto& panel = holder.Add<older::PMBColoringDefaultUIManager>();
  // The helper adds the body to the page, not to the holder, so the panel's object contains none
  // of the controls. It does get the TouchEventHandle, which goes on the panel's owner.
  AddOlderScreen(page, screen, panel, BoardKind::Picture, Wiring::ScreenAndPanel);
}

// --- The mandala screen

void BuildMandalaScene(Object& scene) {
  Object& page = Page(scene, theme::cream);
  auto& screen = page.Add<MandalaSample>();
  auto& click = page.Add<AudioSource>();
  click.clip = ButtonClip();
  screen.audiosource = click;
  const MandalaSet set = MandalaWithTools(page, "stage", Inset({.top = 124, .bottom = 170}));
  screen.board = set.board;
  screen.modeSwitcher = set.runner;
  screen.drawMode = set.drawMode;
  // Has to come before the lines below, which read undoButton, redoButton and homeButton and look
  // up the object named history.
  AddHistoryBar(page, screen);
  // Before the first stroke there is no step to go back or forward to.
  screen.undoButton->interactable = screen.redoButton->interactable = false;
  screen.colorButton = PillButton(page, "colorButton", Bottom(43, {570, 103}), Translate("mandala_color"),
                                  theme::leaf, "palette");
  auto& tablet = page.Add<screens::TabletMandalaUIChangeManager>();
  tablet.mainCanvasScaler = page.Require<Canvas>();
  tablet.mandalaCheckBtnRectTransform = screen.colorButton->Owner();
  tablet.mandalaBackBtnRectTransform = screen.homeButton->Owner();
  tablet.mandalaForwardBtnRectTransform = page.Find("history");
  LoadingOverlay(scene);
}

// --- The check screen

void AddStars(Object& page) {
  struct Star {
    Vec2 at;
    float size;
    Color color;
  };
  constexpr std::array stars{Star{{0.32f, 0.9f}, 44, theme::sun},    Star{{0.62f, 0.9f}, 30, theme::grape},
                             Star{{0.88f, 0.74f}, 34, theme::berry}, Star{{0.12f, 0.34f}, 36, theme::sun},
                             Star{{0.86f, 0.3f}, 40, theme::sky},    Star{{0.5f, 0.86f}, 24, theme::leaf}};
  for (const Star& star : stars) {
    Icon(page, Pinned(star.at, {}, Vec2(star.size)), "star", star.color).Owner().name = "star";
  }
}

void BuildCheckScene(Object& scene, std::string backScene) {
  Object& page = Page(scene, theme::blush);
  // Added before the other parts, so the stars come first in the sibling order and the buttons and
  // the picture after them.
  AddStars(page);
  page.Add<screens::TabletColoringCheckUIChangeManager>().mainCanvasScaler = page.Require<Canvas>();
  auto& screen = page.Add<ColorCheckUIManager>();
  // One builder serves two check scenes, and this name is the only difference between them: the
  // scene that the check was opened from.
  screen.backScene = std::move(backScene);
  screen.goBackBtn = Clicking(RoundButton(page, "goBackBtn", "back", TopLeft(22, 18)));
  screen.goMainBtn = RoundButton(page, "goMainBtn", "home", TopRight(22, 18));
  screen.willSaveImage = PictureCard(page, "willSaveImage", Centred(600, 600, {0, 110}));
  Object& actions = Row(page, "actions", Bottom(170, {600, 200}), 60);
  screen.saveBtn = ActionButton(actions, "saveBtn", "download", theme::leaf, Translate("coloring_save"));
  screen.shareBtn = ActionButton(actions, "shareBtn", "share", theme::grape, Translate("coloring_share"));
  screen.goGalleryBtn =
      ActionButton(actions, "goGalleryBtn", "gallery", theme::berry, Translate("coloring_gallery"));
}

}  // namespace

void RegisterColoringScreens() {
  Scenes().Register(ColoringParameters::ColoringScene, BuildColoringScene);
  Scenes().Register(ColoringParameters::MandalaScene, BuildMandalaScene);
  // A builder takes only the scene, so a lambda supplies the scene to go back to.
  Scenes().Register(ColoringParameters::ColoringCheckScene,
                    [](Object& scene) { BuildCheckScene(scene, ColoringParameters::ColoringScene); });
}

void RegisterOlderColoringScreens() {
  Scenes().Register(older::pageScene, BuildOlderPageScene);
  Scenes().Register(older::mandalaScene, BuildOlderMandalaScene);
  // The mandala check is registered here and not with the newer screens, because it leads back to
  // the older mandala scene, which this function registers as well.
  Scenes().Register(ColoringParameters::MandalaCheckScene,
                    [](Object& scene) { BuildCheckScene(scene, older::mandalaScene); });
}

}  // namespace scenes
