/*
 * Declares the brush tools, which share the stroke handling of BrushModeBase and differ in where
 * their color comes from and how they treat the sound clip. The setters keep the chosen value as
 * well as passing it to the brush, so that InitBrush can apply it again.
 */
#pragma once

#include "painting/modes/brush_mode_base.h"

namespace painting {

class ColoredBrushMode : public BrushModeBase, public IColorBase {
 public:
  engine::Color modeColor{1, 0, 0, 1};

  [[nodiscard]] engine::Color ModeColor() const override { return modeColor; }
  void SetModeColor(engine::Color color) override;

  void InitBrush() override;
  void ChangeAudioClip() override { UseOwnClipAtEffectVolume(); }
};

// Paints white, the colour of a new paint layer.
class EraserMode : public BrushModeBase {
 public:
  void ChangeAudioClip() override { UseOwnClipAtEffectVolume(); }
};

class PatternBrushMode : public BrushModeBase {
 public:
  engine::TexturePtr pattern;

  [[nodiscard]] engine::TexturePtr Pattern() const { return pattern; }
  void SetPattern(engine::TexturePtr texture);

  void InitBrush() override;
  // Empty on purpose of the override: the base would put soundEffectClip into the audio source.
  void ChangeAudioClip() override {}
};

// Paints the brush texture's own colours.
class TexturedBrushMode : public BrushModeBase {
 public:
  void InitBrush() override;
  void ChangeAudioClip() override {}
};

}  // namespace painting
