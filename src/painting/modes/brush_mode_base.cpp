/*
 * Turns one finger's touches into brush strokes, frame by frame. OnMode follows the touch, begins
 * a stroke at its first hit on the board, continues it while the finger stays down and then ends
 * it. FollowTouch works a gate that decides whether a frame may paint. The stroke's board doubles
 * as the sign that a step is open, so whoever ends the stroke clears it.
 */
#include "painting/modes/brush_mode_base.h"

#include "engine/scene/clock.h"
#include "painting/canvas/paint_touch.h"

namespace painting {

using namespace engine;

namespace {

// A finger wobbles for this many seconds as it comes down.
constexpr double landingTime = 0.02;
constexpr float smallestSpray = 0.05f;

}  // namespace

void BrushModeBase::SetBrushShape(TexturePtr shape) {
  brushShape = std::move(shape);
  modeBrush.SetBrushTexture(brushShape);
}

void BrushModeBase::SetScale(float size) {
  // A spray size of 0.02 is raised to 0.05 and doubled to 0.1, while 0.2 becomes 0.4.
  scale = mode == TexturedMode::Spray ? 2 * std::max(size, smallestSpray) : size;
  modeBrush.SetScale(scale);
}

void BrushModeBase::InitBrush() {
  // This replaces the whole brush, so subclasses must set their color, blending or pattern after
  // calling it.
  modeBrush = Brush(brushShape, scale, colors::white);
  modeBrush.SetUseAlphaMask(true);
}

void BrushModeBase::ChangeAudioClip() {
  if (audioSource && soundEffectClip) audioSource->clip = soundEffectClip;
}

void BrushModeBase::PlayBasicButtonSound() {
  if (!audioSource) return;
  audioSource->Play();
  audioSource->volume = EffectVolume();
}

void BrushModeBase::ResetTouchTime() {
  // Only time past the threshold is dropped; a shorter sum is kept.
  if (_touchTime > pinchThreshold) ClearTouchTime();
}

void BrushModeBase::Update() {
  if (Input().TouchCount() == 2) ResetTouchTime();
}

Routine BrushModeBase::OnMode(Handle<CellColoringBoard> board) {
  strokeBoard_ = nullptr;
  while (Owner().IsActiveInHierarchy()) {
    std::optional<Vec2> preUV;
    while (const Touch* touch = IsReady() ? PaintTouch::Single() : nullptr) {
      FollowTouch(*touch);
      if (const auto hit = GetBoardHitInfo(*board, touch->position)) {
        const Vec2 uv = hit->textureCoord;
        if (!strokeBoard_) {
          strokeBoard_ = board;
          preUV = uv;
          BeginStroke(*board, uv);
        }
        // The exchange hands over the previous point and stores the new one for the next frame.
        ContinueStroke(*board, {std::exchange(preUV, uv), uv});
      } else if (!BridgesGaps()) {
        // Without a start, the next movement gets a single dab instead of a line across the gap.
        preUV.reset();
      }
      co_await NextFrame();
    }
    EndAnyStroke();
    co_await NextFrame();
  }
}

void BrushModeBase::FinishBegunStep() { EndAnyStroke(); }

void BrushModeBase::EndAnyStroke() {
  // The board is cleared before EndStroke runs, so listeners already see no open step and a second
  // call does nothing.
  if (const auto board = std::exchange(strokeBoard_, nullptr)) EndStroke(*board);
}

void BrushModeBase::FollowTouch(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) {
    beginTime = Time().Now();
    ResetTouchTime();
    testValue = Gate::NotYet;
  } else if (touch.phase == TouchPhase::Stationary) {
    testValue = Gate::HeldStill;
  } else if (touch.phase == TouchPhase::Moved && touch.deltaPosition != Vec2(0)) {
    drawTime = Time().Now();
    if (drawTime - beginTime <= landingTime) return;
    _touchTime += Time().Delta();
    // With frames of 0.016 seconds and a threshold of 0.05, movement in the first frame falls
    // within the landing time, and the next four add up to 0.064 and open the gate.
    testValue = _touchTime >= pinchThreshold ? Gate::Paint : Gate::NotYet;
  }
}

void BrushModeBase::BeginStroke(CellColoringBoard& board, Vec2 uv) {
  ClearTouchTime();
  PlayBasicButtonSound();
  // The mask is fetched once, at the first point, and this is what holds the stroke to that cell.
  modeBrush.SetAlphaMask(board.GetMaskTexture(uv));
  onTouchDown.Raise();
}

void BrushModeBase::ContinueStroke(CellColoringBoard& board, const Movement& movement) {
  if (MayPaint()) PaintAlong(board, movement);
}

void BrushModeBase::EndStroke(CellColoringBoard& board) {
  board.SaveMainTextureHistory();
  ResetTouchTime();
  onTouchUp.Raise();
}

int BrushModeBase::DabCount(const Movement& movement) const {
  if (!movement.preUV) return 1;
  const float distance = glm::distance(movement.uv, *movement.preUV);
  // At scale 0.05 and weight 1.5, a distance of 0.09 gives 2.7, so 3 dabs; a distance of 2 asks
  // for about 60 and is capped at 30.
  const float wanted = std::ceil(distance / modeBrush.Scale() * interpolSetting.Weight());
  // A scale of zero yields infinity or NaN, which must not reach the cast to int.
  if (!std::isfinite(wanted)) return 1;
  return static_cast<int>(std::max(1.0f, std::min(wanted, static_cast<float>(interpolSetting.MaxCount()))));
}

void BrushModeBase::PaintAlong(CellColoringBoard& board, const Movement& movement,
                               std::optional<TexturePaintCanvas::ColorRun> colors) {
  board.Paint(modeBrush, movement.uv, movement.preUV.value_or(movement.uv), DabCount(movement), colors);
}

}  // namespace painting
