/*
 * Ties the coloring screen's buttons, palettes and size slider to the painting tools.
 * InitializeSample has to run first: it fills the list of tools, and from then on a tool is known
 * by its ColoringToolMode value and a swatch by its place in the palette. A tool button ends in
 * UpdateTool, which runs the tool, gives back its colour or clip and shows the remembered swatch.
 * A swatch changes the colour or texture, then goes through ChooseSwatch, so that the next choice
 * of that tool finds it again.
 */
#include <fmt/format.h>

#include <array>

#include "coloring/screen/coloring_buttons.h"
#include "coloring/screen/coloring_paint_manager.h"
#include "coloring/screen/screen_events.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace coloring {

using namespace engine;
using namespace painting;
using framework::ColoringTool;

namespace {

// Indexed by ColoringToolMode, so the entries keep that enum's order: Crayon is 3 and finds
// ColoringTool::crayon.
constexpr std::array toolOfMode{ColoringTool::erase,  ColoringTool::gradient, ColoringTool::glitter,
                                ColoringTool::crayon, ColoringTool::brush,    ColoringTool::spray,
                                ColoringTool::bucket};
// How much room the palette leaves beside a swatch it scrolls to, so that a child sees there is more.
constexpr float swatchMargin = 40;

}  // namespace

void ColoringPaintManager::InitializeSample() {
  // The order of the tools under modeListParent has to be that of ColoringToolMode. Place 1 must
  // hold the gradient brush, since the result of its cast is run without a check.
  const auto tools = modeListParent->GetAll<ColoringModeBase>();
  modes.assign(tools.begin(), tools.end());
  relayed_.assign(modes.size(), false);
  gradientBrushMode = dynamic_cast<GradientBrushMode*>(modes.at(1).Get());
  modeSwitcher->RunMode(*gradientBrushMode);
  InitToolButtons();
  InitColorButtons();
  InitFunctionalButtons();
  InitScaleSlider();
  SetScale(scaleSlider->Value());
}

void ColoringPaintManager::InitColorButtons() {
  coloringBtns.clear();
  // A place in this list must equal the sibling index that ChooseSwatch remembers, so an inactive
  // child, or one without a button, may only stand behind the last swatch.
  for (Object& child : coloringPalletteParent->Children()) {
    if (child.IsActive()) {
      if (auto* button = child.Get<Button>()) coloringBtns.emplace_back(button);
    }
  }
  if (coloringBtns.empty()) return;
  ShowChosen(*coloringBtns.front(), true);
  // The starting tool paints with the colours of the swatch that shows it chosen.
  if (const auto* first = coloringBtns.front()->Owner().Get<GradientColorModel>()) {
    SetGradientColor(first->gradientColor);
  }
}

void ColoringPaintManager::InitFunctionalButtons() {
  undoButton->onClick.Subscribe(*this, &ColoringPaintManager::Undo);
  redoButton->onClick.Subscribe(*this, &ColoringPaintManager::Redo);
  saveButton->onClick.Subscribe(*this, &ColoringPaintManager::SaveTexture);
  resetButton->onClick.Subscribe(*this, &ColoringPaintManager::Reset);
  homeButton->onClick.Subscribe(*this, [this] {
    // Tested before the click sound, so that a second press while the screen is leaving stays
    // silent.
    if (isLeaving_) return;
    PlayClickSound();
    LeaveForMainScreen();
  });
}

void ColoringPaintManager::InitScaleSlider() {
  if (const auto preview = brushPreview()) preview->SetEnabled(false);
  scaleSlider->onValueChanged.Subscribe(*this, [this](float value) {
    SetScale(value);
    scaleCircle->transform.scale = Vec2(value * 0.5f);
  });
  // The handler serves later changes, so the circle gets its first size here: a slider at 0.8
  // gives a scale of 0.4.
  scaleCircle->transform.scale = Vec2(scaleSlider->Value() * 0.5f);
}

void ColoringPaintManager::SetScale(float scale) { SetScaleOfTools(modes, scale); }
void ColoringPaintManager::SetColor(Color color) { SetColorOfTools(modes, color); }

void ColoringPaintManager::SetGradientColor(const GradientColors& colorValues) {
  if (gradientBrushMode) gradientBrushMode->ChangeColor(colorValues);
}

void ColoringPaintManager::SelectColoringTool(ColoringToolMode toolMode, const std::string& toolModeName) {
  // UpdateTool tests this too, but a tool that is not there must not click, send an event or
  // switch the palette either.
  if (static_cast<std::size_t>(toolMode) >= modes.size()) return;
  PlayClickSound();
  SendEvent("painting_tool", "type", toolModeName);
  IsActivateColorPallette(toolMode != ColoringToolMode::Erase);
  UpdateTool(toolMode);
}

void ColoringPaintManager::UpdateTool(ColoringToolMode toolMode) {
  const auto index = static_cast<std::size_t>(toolMode);
  if (index >= modes.size()) return;
  ColoringModeBase& tool = *modes[index];
  modeSwitcher->RunMode(tool);
  coloringTool = toolOfMode.at(index);
  if (toolMode == ColoringToolMode::Gradient) gradientBrushMode = dynamic_cast<GradientBrushMode*>(&tool);
  // SetGlitter works through brushMode, so a texture picked from a palette reaches the tool stored
  // here. The plain brush takes its colour through SetColor instead.
  if (toolMode == ColoringToolMode::Glitter || toolMode == ColoringToolMode::Crayon ||
      toolMode == ColoringToolMode::Spray) {
    brushMode = dynamic_cast<BrushModeBase*>(&tool);
  }
  // SetColor is given the whole list of tools, so brush and bucket each keep a colour of their own
  // to return to: after red for the brush and blue for the bucket, choosing the brush again sets
  // red.
  if (toolMode == ColoringToolMode::Brush) SetColor(brushColorMemory);
  if (toolMode == ColoringToolMode::Bucket) SetColor(bucketColorMemory);
  UpdatePressedToolState(static_cast<int>(index));
  UpdateColoringTool(toolMode, static_cast<int>(index));
}

void ColoringPaintManager::UpdateColoringTool(ColoringToolMode /*toolMode*/, int index) {
  ColoringModeBase& tool = *modes.at(index);
  tool.ChangeAudioClip();
  // Once for each tool: subscribing again at a later choice would raise paintingStart and
  // paintingEnd twice for one stroke.
  if (!relayed_.at(index)) {
    relayed_[index] = true;
    tool.onTouchDown.Subscribe(*this, [this] { paintingStart.Raise(); });
    tool.onTouchUp.Subscribe(*this, [this] { paintingEnd.Raise(); });
  }
  UpdatePressedColorPalletteState(index);
}

void ColoringPaintManager::UpdatePressedToolState(int index) {
  for (std::size_t i = 0; i < coloringToolBtns.size(); ++i) {
    ShowChosen(*coloringToolBtns[i], static_cast<int>(i) == index);
  }
}

void ColoringPaintManager::UpdatePressedColorPalletteState(int index) {
  // Place 0 stands for the eraser, which has no swatch and is turned away below. The brush has
  // index 4; with its starting value of 52, coloringBtns[52] is marked, counted across all the
  // palettes.
  const std::array remembered{0,
                              lastGradientColorIndex,
                              lastGlitterColorIndex,
                              lastCrayonColorIndex,
                              lastBrushColorIndex,
                              lastSprayColorIndex,
                              lastBucketColorIndex};
  if (index < 1 || index >= static_cast<int>(remembered.size())) return;
  if (WritesChosenSwatchLine()) {
    static constexpr std::array<std::string_view, 7> tools{"",      "gradient", "glitter", "crayon",
                                                           "brush", "spray",    "bucket"};
    LogInfo("Last {} Color Index: {}", tools.at(index), remembered.at(index));
  }
  const auto place = static_cast<std::size_t>(remembered.at(index));
  if (place >= coloringBtns.size()) return;
  ShowChosen(*coloringBtns[place], true);
  StartRoutine(ShowChosenSwatch(coloringBtns[place]->Owner()));
}

// The palette panel switches the lists in the same click, so the palette is laid out anew a frame later.
Routine ColoringPaintManager::ShowChosenSwatch(Handle<Object> swatch) {
  // The routine owns its copy of the handle during this wait, and tests it afterwards because the
  // swatch may be gone by then.
  co_await NextFrame();
  auto* view = coloringPalletteParent->GetInParents<ScrollView>();
  if (!swatch || !view) co_return;
  Layout::ArrangeAll();
  // Back to the start first, so that the offset is worked out from the same position whichever
  // palette was shown before.
  view->SetOffset(0);
  view->SetOffset(view->OffsetShowing(*swatch, swatchMargin));
}

void ColoringPaintManager::IsActivateColorPallette(bool isActive) { colorPalletteObj->SetActive(isActive); }

void ColoringPaintManager::ChooseSwatch(int& last, const Object& swatch, bool reports) {
  // The old mark goes before `last` is overwritten, as its old value is what finds the former
  // swatch.
  if (last >= 0 && last < static_cast<int>(coloringBtns.size())) ShowChosen(*coloringBtns[last], false);
  last = swatch.SiblingIndex();
  // `last` already holds the new place: a pick that moves it from 52 to 55 sends "clk_55".
  if (reports) SendEvent("painting_color_unlock", "type", fmt::format("clk_{}", last));
}

void ColoringPaintManager::SetGradientColor(const GradientColorModel& model, const Object& goTransform) {
  SetGradientColor(model.gradientColor);
  ChooseSwatch(lastGradientColorIndex, goTransform);
}

void ColoringPaintManager::SetGlitterColor(const TextureModel& model, const Object& goTransform) {
  SetGlitter(model.targetTexture);
  ChooseSwatch(lastGlitterColorIndex, goTransform);
}

void ColoringPaintManager::SetGlitter(const TexturePtr& glitterTex) {
  if (brushMode) brushMode->SetBrushShape(glitterTex);
}

void ColoringPaintManager::SetCrayonColor(const TexturePtr& tex, const Object& goTransform) {
  SetGlitter(tex);
  ChooseSwatch(lastCrayonColorIndex, goTransform, true);
}

void ColoringPaintManager::SetBrushColor(Color color, const Object& goTransform) {
  SetColor(color);
  brushColorMemory = color;
  ChooseSwatch(lastBrushColorIndex, goTransform, true);
}

void ColoringPaintManager::SetSprayColor(const TexturePtr& tex, const Object& goTransform) {
  SetGlitter(tex);
  ChooseSwatch(lastSprayColorIndex, goTransform, true);
}

void ColoringPaintManager::SetBucketColor(Color color, const Object& goTransform) {
  SetColor(color);
  bucketColorMemory = color;
  ChooseSwatch(lastBucketColorIndex, goTransform, true);
}

}  // namespace coloring
