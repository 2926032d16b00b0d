/*
 * Fills a cell after a tap, with a dab that grows over several frames. OnMode waits for taps,
 * AnswerTap decides whether one counts, and FillCell paints the growth. The open fill is recorded
 * in filling_, which lets FinishBegunStep paint the rest at once.
 */
#include "painting/modes/bucket_mode.h"

#include "painting/canvas/paint_touch.h"

namespace painting {

using namespace engine;

namespace {

// The seconds in which a second finger can still turn the first tap into a pinch.
constexpr float otherTouchWait = 0.1f;

bool AreAlike(Color a, Color b) {
  const Vec4 difference(a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a);
  // The limit is on the squared distance, so colors must agree to about 0.00001; a step of 1/255
  // in one channel already makes them differ.
  return glm::dot(difference, difference) < 9.99999944e-11f;
}

}  // namespace

void BucketMode::SetModeColor(Color color) {
  modeColor = color;
  modeBrush.SetColor(color);
}

void BucketMode::InitBrush() {
  modeBrush = Brush(fillShape, 0, modeColor);
  modeBrush.SetUseAlphaMask(true);
}

Routine BucketMode::OnMode(Handle<CellColoringBoard> board) {
  Memory memory;
  // A new run drops the record of an unfinished fill without saving it to the history.
  filling_.reset();
  while (Owner().IsActiveInHierarchy()) {
    if (const Touch* touch = PaintTouch::Single(); touch && touch->phase == TouchPhase::Began) {
      PlayClip();
      const auto hit = GetBoardHitInfo(*board, touch->position);
      if (hit) co_await AnswerTap(board, hit->textureCoord, &memory);
    } else {
      onTouchUp.Raise();
    }
    co_await NextFrame();
  }
}

Routine BucketMode::AnswerTap(Handle<CellColoringBoard> board, Vec2 uv, Memory* memory) {
  // The exchange clears the flag at once, so only the first tap of a run waits, even if a second
  // finger cancels it.
  if (std::exchange(memory->isWaitOtherTouch, false)) {
    co_await Seconds(otherTouchWait);
    if (Input().TouchCount() >= 2) co_return onTouchUp.Raise();
  }
  if (AreAlike(memory->lastFilledColor, modeColor) && board->GetCellCacheKey(uv) == memory->lastFilledKey)
    co_return;

  onTouchDown.Raise();
  modeBrush.SetAlphaMask(board->GetMaskTexture(uv));
  // Recorded before the first dab, so that the fill can be completed from outside while FillCell
  // is suspended.
  filling_ = Fill{board, uv};
  co_await FillCell(board, uv);
  memory->lastFilledColor = modeColor;
  memory->lastFilledKey = board->GetCellCacheKey(uv);
  EndFill();
}

Routine BucketMode::FillCell(Handle<CellColoringBoard> board, Vec2 uv) {
  for (int frame = 1; frame <= fillFrameTime; ++frame) {
    PaintGrowth(*board, uv, frame);
    if (filling_) filling_->painted = frame;
    co_await NextFrame();
  }
}

void BucketMode::PaintGrowth(CellColoringBoard& board, Vec2 uv, int frame) {
  // The fifth power makes the growth start slowly: with 10 frames and a size of 1.5, frame 5 gives
  // about 0.047 and frame 10 the full 1.5.
  modeBrush.SetScale(fillMaxSize * std::pow(static_cast<float>(frame) / fillFrameTime, 5.0f));
  board.Paint(modeBrush, uv);
}

void BucketMode::FinishBegunStep() {
  if (!filling_ || !filling_->board) return filling_.reset();
  // Goes on after the last painted dab: with 4 of 10 done, it paints 5 to 10.
  for (int frame = filling_->painted + 1; frame <= fillFrameTime; ++frame) {
    PaintGrowth(*filling_->board, filling_->uv, frame);
  }
  EndFill();
}

void BucketMode::EndFill() {
  // The record is cleared first, so HasBegunStep is already false while the history is saved and
  // listeners run.
  const Fill fill = *std::exchange(filling_, std::nullopt);
  fill.board->SaveMainTextureHistory();
  onTouchUp.Raise();
}

}  // namespace painting
