#pragma once

#include <array>
#include <string>

#include "engine/graphics/gradient.h"
#include "painting/modes/brush_mode_base.h"

namespace painting {

// Six colours in HTML notation.
using GradientColors = std::array<std::string, 6>;

// Spaces the colours evenly and makes them opaque. One that cannot be read is black.
[[nodiscard]] engine::Gradient MakeGradient(const GradientColors& colorValues);

// A brush that runs through its colours while the finger travels the width of the board, carrying on from one
// stroke to the next. It does not paint until it has colours.
class GradientBrushMode : public BrushModeBase {
 public:
  // Kept for the scenes that set it; the colours follow the distance travelled, not the frames.
  int gradientFrameTime = 60;

  void ChangeColor(const GradientColors& colorValues) { gradient = MakeGradient(colorValues); }

  void ChangeAudioClip() override { UseOwnClipAtEffectVolume(); }
  engine::Routine OnMode(engine::Handle<CellColoringBoard> board) override;
  void Update() override;

 private:
  [[nodiscard]] bool IsReady() const override { return gradient.has_value(); }
  [[nodiscard]] bool BridgesGaps() const override { return true; }
  void BeginStroke(CellColoringBoard& board, engine::Vec2 uv) override;
  void ContinueStroke(CellColoringBoard& board, const Movement& movement) override;
  void EndStroke(CellColoringBoard& board) override;

  std::optional<engine::Gradient> gradient;
  float position_ = 0;
};

}  // namespace painting
