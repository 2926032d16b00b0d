#pragma once

#include "engine/media/audio_source.h"
#include "engine/ui/selectable.h"
#include "painting/board/mandala_drawing_board.h"
#include "painting/modes/coloring_mode_runner.h"
#include "painting/modes/mandala_modes.h"

namespace coloring {

// The mandala screen: the child draws a pattern over a faint guide and hands it to the coloring screen.
class MandalaSample : public engine::Component {
 public:
  static constexpr auto SOUNDEFFECTS_PLAYER_PREFS = "soundeffects_volume";

  engine::Handle<engine::AudioSource> audiosource;
  float mSoundVolume = 1;
  engine::Handle<painting::MandalaDrawingBoard> board;
  engine::Handle<painting::ColoringModeRunner> modeSwitcher;
  engine::Handle<painting::MandalaDrawMode> drawMode;
  engine::Handle<engine::Button> undoButton;
  engine::Handle<engine::Button> redoButton;
  engine::Handle<engine::Button> colorButton;
  engine::Handle<engine::Button> resetButton;
  engine::Handle<engine::Button> homeButton;

  void Awake() override;
  void Start() override { StartRoutine(SetUp()); }
  void Update() override;

  void ApplyBasicButtonSound();
  void InitTopButtons();
  void InitModeButtons() { modeSwitcher->RunMode(*drawMode); }
  void SetHistoryButtonState();
  void Reset();
  void LoadColoring();
  void PlayBasicButtonSound();
  // Once, however often it is asked.
  void BackToMainSceneWithADs();

 private:
  engine::Routine SetUp();

  bool isLeaving_ = false;
};

}  // namespace coloring
