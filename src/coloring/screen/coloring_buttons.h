#pragma once

#include <string>

#include "coloring/screen/coloring_paint_manager.h"

// The tool buttons and the six kinds of palette button of the coloring screen, with what each palette button
// holds. Each wires its own click when it wakes.
namespace coloring {

class ColorModel : public engine::Component {
 public:
  engine::Color targetColor;
};

class GradientColorModel : public engine::Component {
 public:
  painting::GradientColors gradientColor;
};

class TextureModel : public engine::Component {
 public:
  engine::TexturePtr targetTexture;
};

// The tags of the palette buttons, by the tool they serve.
struct PaletteTags {
  static constexpr auto gradient = "GradientBtn";
  static constexpr auto glitter = "GlitterBtn";
  static constexpr auto crayon = "CrayonBtn";
  static constexpr auto brush = "BrushBtn";
  static constexpr auto spray = "SprayBtn";
  static constexpr auto bucket = "BucketBtn";
};

// Shows a button as chosen or not: its child "chosen" marks it, and its child "picture", if any, rises.
void ShowChosen(engine::Button& button, bool chosen);

class ColoringToolManager : public engine::Component {
 public:
  // Sent with the event "painting_tool".
  std::string coloringToolModeName;
  ColoringToolMode toolMode = ColoringToolMode::Gradient;
  engine::Handle<ColoringPaintManager> coloringPaintManager;
  engine::Handle<engine::Button> btn;

  void Awake() override;
};

// What every palette button does when clicked: a click sound, the screen's operation, and its own chosen
// look.
class PaletteButton : public engine::Component {
 public:
  engine::Handle<ColoringPaintManager> coloringPaintManager;
  engine::Handle<engine::Button> btn;

  void Awake() override;

 protected:
  virtual void Apply(ColoringPaintManager& screen) = 0;
};

class GradientColorButtonManager : public PaletteButton {
 public:
  engine::Handle<GradientColorModel> gradientColorModel;

 protected:
  void Apply(ColoringPaintManager& screen) override;
};

class GlitterColorButtonManager : public PaletteButton {
 public:
  engine::Handle<TextureModel> textureModel;

 protected:
  void Apply(ColoringPaintManager& screen) override;
};

class CrayonColorButtonManager : public PaletteButton {
 public:
  engine::Handle<TextureModel> textureModel;

 protected:
  void Apply(ColoringPaintManager& screen) override {
    screen.SetCrayonColor(textureModel->targetTexture, Owner());
  }
};

class BrushColorButtonManager : public PaletteButton {
 public:
  engine::Handle<ColorModel> colorModel;

 protected:
  void Apply(ColoringPaintManager& screen) override {
    screen.SetBrushColor(colorModel->targetColor, Owner());
  }
};

class SprayColorButtonManager : public PaletteButton {
 public:
  engine::Handle<TextureModel> textureModel;

 protected:
  void Apply(ColoringPaintManager& screen) override {
    screen.SetSprayColor(textureModel->targetTexture, Owner());
  }
};

class BucketColorButtonManager : public PaletteButton {
 public:
  engine::Handle<ColorModel> colorModel;
  engine::Handle<engine::Graphic> image;

 protected:
  void Apply(ColoringPaintManager& screen) override {
    screen.SetBucketColor(colorModel->targetColor, Owner());
  }
};

}  // namespace coloring
