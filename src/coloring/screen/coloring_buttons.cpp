/*
 * Turns clicks on tool and palette buttons into calls on the painting screen. A palette click
 * plays the sound, runs the subclass's Apply and then marks the button; without a screen it does
 * nothing at all.
 */
#include "coloring/screen/coloring_buttons.h"

#include <fmt/format.h>

#include "coloring/screen/screen_events.h"
#include "framework/sound/coloring_sound_manager.h"

namespace coloring {

using namespace engine;

namespace {

// How far the picture of the chosen tool rises.
constexpr float rise = 14;

}  // namespace

void ShowChosen(Button& button, bool chosen) {
  if (Object* mark = button.Owner().Find("chosen")) mark->SetActive(chosen);
  // The height is set outright, not added, so choosing a button twice leaves its picture at 14.
  if (Object* picture = button.Owner().Find("picture")) picture->transform.position.y = chosen ? rise : 0;
}

void ColoringToolManager::Awake() {
  // A button already assigned is kept; otherwise the one on the same object is used.
  if (!btn) btn = Owner().Get<Button>();
  btn->onClick.Subscribe(*this, [this] {
    if (coloringPaintManager) coloringPaintManager->SelectColoringTool(toolMode, coloringToolModeName);
  });
}

void PaletteButton::Awake() {
  if (!btn) btn = Owner().Get<Button>();
  btn->onClick.Subscribe(*this, [this] {
    if (!coloringPaintManager) return;
    framework::PlayButtonSound();
    Apply(*coloringPaintManager);
    ShowChosen(*btn, true);
  });
}

// These two send their event themselves, before the screen acts.
void GradientColorButtonManager::Apply(ColoringPaintManager& screen) {
  // The event carries the button's place in its row: sibling index 3 sends "clk_3".
  SendScreenEvent("painting_color_unlock", "type", fmt::format("clk_{}", Owner().SiblingIndex()));
  screen.SetGradientColor(*gradientColorModel, Owner());
}

void GlitterColorButtonManager::Apply(ColoringPaintManager& screen) {
  SendScreenEvent("painting_color_unlock", "type", fmt::format("clk_{}", Owner().SiblingIndex()));
  screen.SetGlitterColor(*textureModel, Owner());
}

}  // namespace coloring
