#pragma once

#include "painting/modes/coloring_mode_base.h"

namespace painting {

// Fills the tapped cell with a dab that grows until it covers it. A tap that would repeat the last fill is
// ignored, so the tool must be run afresh after an undo, a redo or a reset. It raises onTouchUp also in every
// frame in which no tap begins.
class BucketMode : public ColoringModeBase, public IColorBase {
 public:
  engine::Color modeColor{1, 0, 0, 1};
  engine::TexturePtr fillShape;
  // In frames.
  int fillFrameTime = 10;
  float fillMaxSize = 1.5f;

  [[nodiscard]] engine::Color ModeColor() const override { return modeColor; }
  void SetModeColor(engine::Color color) override;

  void InitBrush() override;
  void ChangeAudioClip() override { UseOwnClipAtEffectVolume(); }
  engine::Routine OnMode(engine::Handle<CellColoringBoard> board) override;
  engine::Routine FillCell(engine::Handle<CellColoringBoard> board, engine::Vec2 uv);
  void PlayBasicButtonSound() { PlayClip(); }

  [[nodiscard]] bool HasBegunStep() const override { return filling_.has_value(); }
  // Paints the dabs that the fill has still to grow by, all at once.
  void FinishBegunStep() override;

 private:
  // What one run of the tool remembers.
  struct Memory {
    engine::Color lastFilledColor = engine::colors::clear;
    int lastFilledKey = 65535;
    bool isWaitOtherTouch = true;
  };

  // A fill that has begun, and the dabs of it painted so far.
  struct Fill {
    engine::Handle<CellColoringBoard> board;
    engine::Vec2 uv;
    int painted = 0;
  };

  engine::Routine AnswerTap(engine::Handle<CellColoringBoard> board, engine::Vec2 uv, Memory* memory);
  // The dab of the fill's frame, from 1 to fillFrameTime.
  void PaintGrowth(CellColoringBoard& board, engine::Vec2 uv, int frame);
  void EndFill();

  std::optional<Fill> filling_;
};

}  // namespace painting
