/*
 * Sets up a plain transit scene with a spinner, and a sample scene that shows framework pieces on
 * cards. The sample scene itself places just the popup manager, the window manager and a root
 * object for the windows. The cards come from canvas templates registered under the window
 * manager's phone and tablet names. Both layouts use the same four card functions, the phone in
 * one scrolling column and the tablet in two, and both leave room at the top for a header drawn by
 * a separate canvas.
 */
#include "scenes/framework_scenes.h"

#include <numbers>

#include "engine/scene/scene_manager.h"
#include "engine/storage/resources.h"
#include "engine/storage/translations.h"
#include "engine/ui/motion.h"
#include "framework/app/coloring_parameters.h"
#include "framework/ui/ob_base_framework.h"
#include "framework/ui/simple_popup.h"
#include "scenes/pieces/controls.h"
#include "scenes/pieces/sounds.h"
#include "screens/framework/framework_samples.h"
#include "screens/main/window_manager.h"
#include "screens/startup/empty_scene_manager.h"

namespace scenes {

using namespace engine;

namespace {

constexpr float headerHeight = 120;
constexpr float margin = 24;
constexpr float pillHeight = theme::target;

const TextStyle headingStyle{.size = theme::titleSize, .align = TextAlign::Left};
const TextStyle noteStyle{.size = theme::smallSize, .color = theme::softInk, .align = TextAlign::Left};

// A card of a column, with its heading.
Object& Section(Object& column, std::string name, float height, std::string_view headingKey) {
  Object& card = Card(column, std::move(name), Sized(0, height));
  // The heading covers 24 to 80 from the card's top, so content that starts at 92 has 12 units of
  // air above it.
  Label(card, "heading", TopStrip(56, margin, margin), Translate(headingKey), headingStyle);
  return card;
}

Place Strip(float y, float height = pillHeight) { return TopStrip(height, y, margin); }

// The left or the right half of a strip.
Place HalfStrip(float y, bool isRight) {
  // Half of the gap goes to each side of the middle, so the two halves stand 16 apart. In a card
  // of width 600 the left one runs from 24 to 292 and the right one from 308 to 576.
  constexpr float gap = 8;
  const float from = isRight ? 0.5f : 0;
  return {.anchorMin = {from, 1},
          .anchorMax = {from + 0.5f, 1},
          .pivot = {0.5f, 1},
          .position = {isRight ? -(margin - gap) / 2 : (margin - gap) / 2, -y},
          .sizeDelta = {-(margin + gap), pillHeight}};
}

void AddAccountCard(Object& column) {
  Object& card = Section(column, "account", 200, "setting_popup");
  Clicking(PillButton(card, "open-account-popup", Strip(92), Translate("framework_account_open"),
                      theme::deepBerry, "person"))
      .onClick.Subscribe(card, screens::OpenAccountPopup);
}

void AddPopupCard(Object& column) {
  Object& card = Section(column, "popups", 200, "framework_popups");
  // The example component lives on the card that holds its two buttons, and its methods answer
  // their clicks.
  auto& example = card.Add<framework::SimplePopup::SimplePopupExample>();
  using framework::SimplePopup::SimplePopupExample;
  Clicking(PillButton(card, "defaultPopup", HalfStrip(92, false), Translate("framework_popup_default"),
                      theme::leaf))
      .onClick.Subscribe(example, &SimplePopupExample::onDefaultPopup);
  Clicking(
      PillButton(card, "customPopup", HalfStrip(92, true), Translate("framework_popup_custom"), theme::sky))
      .onClick.Subscribe(example, &SimplePopupExample::onCustomPopup);
}

// Squashes and stretches once.
Animator::Motion Bounce() {
  return {.seconds = 0.35f, .pose = [](Placement& placement, float progress) {
            // The sine runs from 0 up to 1 and back to 0, so the picture ends at the size it began
            // with. At progress 0.5 the swell is 0.18: the width is at 118% and the height at 82%.
            const float swell = 0.18f * std::sin(progress * std::numbers::pi_v<float>);
            const Vec2 size = placement.rect.Size() * Vec2(1 + swell, 1 - swell);
            // Rebuilding the rectangle around its old centre makes it swell in place instead of
            // from a corner.
            placement.rect = Rect::Around(placement.rect.Centre(), size);
          }};
}

void AddTouchCard(Object& column) {
  Object& card = Section(column, "touch", 300, "framework_touch");
  card.Add<framework::ObBaseFramework>();
  Label(card, "hint", Strip(84, 64), Translate("framework_touch_hint"), noteStyle);
  Image& berry = Art(card, "berry", Bottom(margin, {140, 140}), "Art/pomberry");
  // The collider and the animator sit on the picture's own object, so the touch area and the
  // motion belong to the berry and not to the whole card.
  auto& touchable = berry.Owner().Add<screens::SampleTouchable>();
  touchable.Col = berry.Owner().Add<Collider>();
  touchable.anim = berry.Owner().Add<Animator>();
  touchable.anim->motions["tap"] = Bounce();
  touchable.touchBenTime = 0.3f;
}

void AddDownloadCard(Object& column) {
  Object& card = Section(column, "downloads", 300, "framework_downloads");
  auto& panel = card.Add<screens::ContentsDownloadPanel>();
  panel.downloadButton =
      Clicking(PillButton(card, "downloadButton", TopLeft(margin, 92, {300, pillHeight}),
                          Translate("framework_download_button"), theme::deepGrape, "download"));
  Object& track = Box(card, "progress", Strip(204, 20), theme::sand, theme::round).Owner();
  // Both anchors are at the track's left edge and so is the pivot, so any width the fill is given
  // extends to the right.
  panel.progressFill = Box(track, "fill", {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}},
                           theme::grape, theme::round)
                           .Owner();
  panel.statusText = Label(card, "status", Strip(236, 48), "", noteStyle);
}

Object& Column(Object& parent, std::string name, const Place& place) {
  Object& content = *Scroller(parent, std::move(name), place, Axis::Vertical).content;
  // The content takes its height from its cards, which gives the scroller something to scroll when
  // they outgrow the view.
  MakeColumn(content, margin, {margin, margin, margin, margin}).fitsContent = true;
  return content;
}

void BuildTopPanel(Object& canvas) {
  MakeCanvas(canvas, theme::layer::panel);
  Object& header = Box(canvas, "header", TopStrip(headerHeight), theme::blush).Owner();
  Art(header, "logo", Left(margin, {96, 96}), "Art/pomberry");
  Label(header, "title", Inset({136, margin}), Translate("framework_title"), headingStyle);
}

void BuildPhoneBody(Object& canvas) {
  MakeCanvas(canvas, theme::layer::page);
  // The header is on another canvas, so no layout keeps the two apart; this top inset must stay
  // equal to its height.
  Object& column = Column(canvas, "cards", Inset({0, 0, headerHeight, 0}));
  AddAccountCard(column);
  AddPopupCard(column);
  AddTouchCard(column);
  AddDownloadCard(column);
}

void BuildTabletBody(Object& canvas) {
  MakeCanvas(canvas, theme::layer::page);
  // The column is 120 shorter than the canvas and moved down by 60, so its bottom edge stays on
  // the canvas's and its top edge ends at the header.
  const Place left{.anchorMin = {0, 0},
                   .anchorMax = {0.5f, 1},
                   .position = {0, -headerHeight / 2},
                   .sizeDelta = {0, -headerHeight}};
  // The copy keeps the header's offset and changes just the horizontal anchors, so the two columns
  // cannot drift apart in height.
  Place right = left;
  right.anchorMin.x = 0.5f;
  right.anchorMax.x = 1;
  Object& first = Column(canvas, "first", left);
  AddAccountCard(first);
  AddPopupCard(first);
  Object& others = Column(canvas, "others", right);
  AddTouchCard(others);
  AddDownloadCard(others);
}

void BuildFrameworkScene(Object& scene) {
  MainCamera().backgroundColor = theme::cream;
  scene.AddChild("SimplePopupManager").Add<framework::SimplePopup::SimplePopupManager>();
  auto& windows = scene.AddChild("WindowManager").Add<screens::WindowManager>();
  // The window manager gets an object of its own as root, which keeps the windows apart from the
  // two managers in the scene.
  windows.rootObject = scene.AddChild("Windows");
}

void BuildEmptyScene(Object& scene) {
  Object& page = Page(scene, theme::cream);
  Spinner(page, Centred(96, 96));
  scene.AddChild("EmptySceneManager").Add<screens::EmptySceneManager>();
}

}  // namespace

void RegisterFrameworkScenes() {
  using screens::WindowManager;
  // In both lists, index 0 is the header's canvas and index 1 the body's. Phone and tablet share
  // the header's builder under different names.
  Resources().Provide<Template>(WindowManager::phoneCanvases[0], {"TopPanel_Canvas_Mobile", BuildTopPanel});
  Resources().Provide<Template>(WindowManager::phoneCanvases[1], {"Canvas_Mobile", BuildPhoneBody});
  Resources().Provide<Template>(WindowManager::tabletCanvases[0], {"TopPanel_Canvas_Tablet", BuildTopPanel});
  Resources().Provide<Template>(WindowManager::tabletCanvases[1], {"Canvas_Tablet", BuildTabletBody});
  Scenes().Register(framework::ColoringParameters::EmptyScene, BuildEmptyScene);
  Scenes().Register("FrameworkScene", BuildFrameworkScene);
}

}  // namespace scenes
