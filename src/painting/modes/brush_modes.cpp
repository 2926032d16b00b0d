/*
 * Gives each brush tool its source of color: a chosen color, a pattern or the brush texture. Their
 * InitBrush methods call the base first, since it builds a fresh brush and would discard earlier
 * settings.
 */
#include "painting/modes/brush_modes.h"

namespace painting {

void ColoredBrushMode::SetModeColor(engine::Color color) {
  modeColor = color;
  modeBrush.SetColor(color);
}

void ColoredBrushMode::InitBrush() {
  BrushModeBase::InitBrush();
  modeBrush.SetColor(modeColor);
}

void PatternBrushMode::SetPattern(engine::TexturePtr texture) {
  pattern = std::move(texture);
  modeBrush.SetPatternTexture(pattern);
}

void PatternBrushMode::InitBrush() {
  BrushModeBase::InitBrush();
  modeBrush.SetColorBlending(ColorBlendType::UsePattern);
  modeBrush.SetPatternTexture(pattern);
}

void TexturedBrushMode::InitBrush() {
  BrushModeBase::InitBrush();
  modeBrush.SetColorBlending(ColorBlendType::UseBrush);
}

}  // namespace painting
