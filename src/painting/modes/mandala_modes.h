#pragma once

#include "painting/modes/brush_mode_base.h"

namespace painting {

// What the two mandala tools share: they work on the whole cover of a MandalaDrawingBoard, and every dab is
// repeated around its middle.
class MandalaModeBase : public BrushModeBase {
 public:
  engine::Handle<engine::AudioSource> audioSourceMandaraOnly;

  void ChangeAudioClip() override;
  void PlayBasicButtonSound() override;
  engine::Routine OnMode(engine::Handle<CellColoringBoard> board) override;

  // Repeats the dabs painted since the last call. With none, it changes no pixel.
  void SetTextrueMandalaed(engine::Texture& renderTexture);

 protected:
  void PaintAndRemember(CellColoringBoard& board, const Movement& movement);

 private:
  engine::MaterialPtr effectMaterial;
  std::vector<engine::Vec2> newDabs_;
};

class MandalaDrawMode : public MandalaModeBase {
 public:
  engine::Color lineColor = engine::colors::black;

  void InitBrush() override;
  // For `audioSourceMandaraOnly`: gives it the tool's volume and clip.
  void ApplyBasicButtonSound();
  void Update() override;

 private:
  [[nodiscard]] bool IsReady() const override { return firstUnTouch; }
  void BeginStroke(CellColoringBoard& board, engine::Vec2 uv) override;
  void ContinueStroke(CellColoringBoard& board, const Movement& movement) override;
  void EndStroke(CellColoringBoard& board) override;

  // Whether the touch that opened the screen, if there was one, is over.
  bool firstUnTouch = false;
};

// Erases from the first touch on, without waiting for the finger to move.
class MandalaEraserMode : public MandalaModeBase {
 public:
  void InitBrush() override;

 private:
  void BeginStroke(CellColoringBoard& /*board*/, engine::Vec2 /*uv*/) override {}
  void ContinueStroke(CellColoringBoard& board, const Movement& movement) override;
  void EndStroke(CellColoringBoard& board) override { board.SaveCoverTextureHistory(); }
};

}  // namespace painting
