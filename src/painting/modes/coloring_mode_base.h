#pragma once

#include <optional>
#include <string_view>

#include "engine/media/audio_source.h"
#include "painting/board/cell_coloring_board.h"

namespace painting {

// A tool that has a brush. Sizes are half the brush's width, in texture coordinates.
class IBrushBase {
 public:
  virtual ~IBrushBase() = default;
  [[nodiscard]] virtual engine::TexturePtr BrushShape() const = 0;
  [[nodiscard]] virtual float Scale() const = 0;
  virtual void SetBrushShape(engine::TexturePtr shape) = 0;
  virtual void SetScale(float size) = 0;
};

// A tool that has a colour.
class IColorBase {
 public:
  virtual ~IColorBase() = default;
  [[nodiscard]] virtual engine::Color ModeColor() const = 0;
  virtual void SetModeColor(engine::Color color) = 0;
};

// A painting tool. A ColoringModeRunner runs its routine.
class ColoringModeBase : public engine::Component {
 public:
  static constexpr std::string_view SOUNDEFFECTS_PLAYER_PREFS = "soundeffects_volume";

  // Raised when a stroke or a fill starts and ends.
  engine::Event<> onTouchDown;
  engine::Event<> onTouchUp;

  engine::AudioClipPtr soundEffectClip;

  virtual void InitBrush() = 0;
  // Puts the tool's sound on the audio source, which the tools of one object share.
  virtual void ChangeAudioClip() = 0;
  // Reads the touches and paints, once a frame, until it finds the tool's object inactive.
  virtual engine::Routine OnMode(engine::Handle<CellColoringBoard> board) = 0;

  // A stroke or a fill that the routine has begun and not yet ended.
  [[nodiscard]] virtual bool HasBegunStep() const { return false; }
  // Ends that step at once, as one step of the history, once the routine that began it is stopped.
  virtual void FinishBegunStep() {}

  void ResetBrush() { InitBrush(); }
  // Gives the audio source the stored effect volume.
  void ApplyBasicButtonSound();
  // None unless the ray hits this board first, and the board is ready to be painted.
  [[nodiscard]] static std::optional<engine::RaycastHit> GetBoardHitInfo(const CellColoringBoard& board,
                                                                         engine::Vec2 screenPosition);

  void Awake() override;

 protected:
  void UseOwnClipAtEffectVolume();
  void PlayClip();
  [[nodiscard]] static float EffectVolume();

  Brush modeBrush;
  engine::Handle<engine::AudioSource> audioSource;
  float mSoundVolume = 1;
};

// Gives the colour to every tool of the list that has one, and likewise the brush size.
void SetColorOfTools(std::span<const engine::Handle<ColoringModeBase>> tools, engine::Color color);
void SetScaleOfTools(std::span<const engine::Handle<ColoringModeBase>> tools, float scale);

}  // namespace painting
