#pragma once

#include <optional>

#include "engine/input/input.h"
#include "painting/modes/coloring_mode_base.h"

namespace painting {

enum class TexturedMode { none, Crayon, Glitter, Spray };

// How densely a finger's path is filled with dabs.
struct BrushModeInterpolSetting {
  // Dabs for each half-width of the brush that the finger travels.
  float weight = 1.5f;
  // The most dabs in one frame.
  int maxCount = 30;

  [[nodiscard]] float Weight() const { return weight; }
  [[nodiscard]] int MaxCount() const { return maxCount; }
};

// A tool that one finger draws strokes with. A stroke stays inside the cell where it began, and is one step
// of the history. It paints only once the finger has moved for a moment, so that a pinch leaves no mark.
class BrushModeBase : public ColoringModeBase, public IBrushBase {
 public:
  // Seconds of movement before a stroke paints.
  float pinchThreshold = 0.05f;
  TexturedMode mode = TexturedMode::none;
  engine::TexturePtr brushShape;
  float scale = 0.05f;
  BrushModeInterpolSetting interpolSetting;

  [[nodiscard]] engine::TexturePtr BrushShape() const override { return brushShape; }
  [[nodiscard]] float Scale() const override { return scale; }
  void SetBrushShape(engine::TexturePtr shape) override;
  // The spray takes twice the size, and at least 0.1.
  void SetScale(float size) override;

  void InitBrush() override;
  void ChangeAudioClip() override;
  engine::Routine OnMode(engine::Handle<CellColoringBoard> board) override;
  virtual void PlayBasicButtonSound();
  void ResetTouchTime();

  [[nodiscard]] bool HasBegunStep() const override { return static_cast<bool>(strokeBoard_); }
  void FinishBegunStep() override;

  void Update() override;

 protected:
  // One frame of the finger's path over the board. It has no start when the finger has just come back.
  struct Movement {
    std::optional<engine::Vec2> preUV;
    engine::Vec2 uv;
  };

  // The steps of a stroke, for the tools that differ in them.
  [[nodiscard]] virtual bool IsReady() const { return true; }
  [[nodiscard]] virtual bool BridgesGaps() const { return false; }
  virtual void BeginStroke(CellColoringBoard& board, engine::Vec2 uv);
  virtual void ContinueStroke(CellColoringBoard& board, const Movement& movement);
  virtual void EndStroke(CellColoringBoard& board);

  [[nodiscard]] bool MayPaint() const { return testValue == Gate::Paint; }
  void ClearTouchTime() { _touchTime = 0; }
  // At least 1.
  [[nodiscard]] int DabCount(const Movement& movement) const;
  void PaintAlong(CellColoringBoard& board, const Movement& movement,
                  std::optional<TexturePaintCanvas::ColorRun> colors = {});

 private:
  enum class Gate { NotYet, Paint, HeldStill };

  void FollowTouch(const engine::Touch& touch);
  // Ends the stroke in progress, if there is one.
  void EndAnyStroke();

  Gate testValue = Gate::NotYet;
  double beginTime = 0;
  double drawTime = 0;
  // The seconds for which this stroke has moved.
  float _touchTime = 0;
  // The board of the stroke in progress; none between strokes.
  engine::Handle<CellColoringBoard> strokeBoard_;
};

}  // namespace painting
