/*
 * Carries the settings of a dab as plain values and shared pointers. Setters store what they are
 * given without checking it, and no setter changes another setting.
 */
#pragma once

#include <utility>

#include "engine/graphics/mask_texture.h"

namespace painting {

enum class ColorBlendType {
  UseColor,
  UseBrush,
  UsePattern,
  NeutralBrush,
  NeutralPattern,
  AlphaOnly,
  EraseByAlpha
};

// Describes one dab.
class Brush {
 public:
  Brush() = default;
  // Pattern, mask and angle keep their defaults: no pattern, mask off, no rotation.
  Brush(engine::TexturePtr texture, float scale, engine::Color color,
        ColorBlendType blend = ColorBlendType::UseColor)
      : brushTexture(std::move(texture)), brushScale(scale), brushColor(color), colorBlendType(blend) {}

  // The copy has its own scale, angle, colour and blend, but points to the same textures, so an
  // edit to a texture's pixels shows in both brushes.
  [[nodiscard]] Brush Clone() const { return *this; }

  // The dab's shape, and its colours in the blends that take them from the brush.
  [[nodiscard]] const engine::TexturePtr& BrushTexture() const { return brushTexture; }
  void SetBrushTexture(engine::TexturePtr texture) { brushTexture = std::move(texture); }

  [[nodiscard]] const engine::TexturePtr& PatternTexture() const { return patternTexture; }
  void SetPatternTexture(engine::TexturePtr texture) { patternTexture = std::move(texture); }

  [[nodiscard]] bool UseAlphaMask() const { return useAlphaMask; }
  // Separate from the mask itself: SetAlphaMask does not turn this on, and turning it off keeps
  // the mask for later.
  void SetUseAlphaMask(bool use) { useAlphaMask = use; }

  // Stretched over the whole painted texture.
  [[nodiscard]] const engine::MaskPtr& AlphaMask() const { return alphaMask; }
  void SetAlphaMask(engine::MaskPtr mask) { alphaMask = std::move(mask); }

  // Half the dab's width, in texture coordinates.
  [[nodiscard]] float Scale() const { return brushScale; }
  void SetScale(float scale) { brushScale = scale; }

  // Degrees, anticlockwise.
  [[nodiscard]] float RotateAngle() const { return rotateAngle; }
  void SetRotateAngle(float degrees) { rotateAngle = degrees; }

  [[nodiscard]] engine::Color Color() const { return brushColor; }
  void SetColor(engine::Color color) { brushColor = color; }

  [[nodiscard]] ColorBlendType ColorBlending() const { return colorBlendType; }
  void SetColorBlending(ColorBlendType blend) { colorBlendType = blend; }

 private:
  // Null in a default brush until SetBrushTexture is called.
  engine::TexturePtr brushTexture;
  engine::TexturePtr patternTexture;
  bool useAlphaMask = false;
  engine::MaskPtr alphaMask;
  // Being half the width, 0.1 gives a dab a fifth as wide as the texture: 200 pixels on 1000.
  float brushScale = 0.1f;
  float rotateAngle = 0;
  engine::Color brushColor = engine::colors::white;
  ColorBlendType colorBlendType = ColorBlendType::UseColor;
};

}  // namespace painting
