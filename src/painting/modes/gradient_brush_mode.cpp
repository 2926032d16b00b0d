/*
 * Turns colour strings into an evenly spaced gradient and paints strokes whose colour follows the
 * distance the finger moves. The place in the gradient is kept between strokes and goes back to 0
 * when the routine is started again.
 */
#include "painting/modes/gradient_brush_mode.h"

namespace painting {

using namespace engine;

Gradient MakeGradient(const GradientColors& colorValues) {
  std::vector<Gradient::Key> keys;
  for (const std::string& value : colorValues) {
    // The number of keys so far is this colour's index: six colours land on 0, 0.2, 0.4, 0.6, 0.8
    // and 1.
    const float time = static_cast<float>(keys.size()) / static_cast<float>(colorValues.size() - 1);
    keys.push_back({time, ParseHtmlColor(value).value_or(colors::clear).WithAlpha(1)});
  }
  return Gradient(std::move(keys));
}

Routine GradientBrushMode::OnMode(Handle<CellColoringBoard> board) {
  position_ = 0;
  return BrushModeBase::OnMode(board);
}

void GradientBrushMode::Update() {
  if (Input().TouchCount() >= 2) ResetTouchTime();
}

void GradientBrushMode::BeginStroke(CellColoringBoard& board, Vec2 uv) {
  PlayClip();
  modeBrush.SetAlphaMask(board.GetMaskTexture(uv));
  onTouchDown.Raise();
}

void GradientBrushMode::ContinueStroke(CellColoringBoard& board, const Movement& movement) {
  const Color c1 = gradient->Evaluate(position_);
  // Wraps past the end: 0.9 and a move of 0.25 give 0.15. A movement without preUV adds nothing.
  position_ = glm::fract(position_ + glm::distance(movement.uv, movement.preUV.value_or(movement.uv)));
  const Color c2 = gradient->Evaluate(position_);
  modeBrush.SetColor(c2);
  if (MayPaint()) PaintAlong(board, movement, TexturePaintCanvas::ColorRun{c1, c2});
}

void GradientBrushMode::EndStroke(CellColoringBoard& board) {
  ResetTouchTime();
  onTouchUp.Raise();
  board.SaveMainTextureHistory();
}

}  // namespace painting
