/*
 * Paints and erases mandala strokes: the dabs of a movement are painted, remembered, and then
 * handed to a material that repeats them on the cover texture. PaintAndRemember fills the list of
 * dabs and SetTextrueMandalaed empties it, so they are called in that order for each movement.
 * Drawing and erasing share this path and differ in their brush and in when they play their sound.
 */
#include "painting/modes/mandala_modes.h"

#include "painting/canvas/materials.h"

namespace painting {

using namespace engine;

void MandalaModeBase::ChangeAudioClip() {
  if (audioSourceMandaraOnly && soundEffectClip) audioSourceMandaraOnly->clip = soundEffectClip;
}

void MandalaModeBase::PlayBasicButtonSound() {
  if (audioSourceMandaraOnly) audioSourceMandaraOnly->Play();
}

Routine MandalaModeBase::OnMode(Handle<CellColoringBoard> board) {
  effectMaterial = LoadMaterial(materials::mandala);
  return BrushModeBase::OnMode(board);
}

void MandalaModeBase::SetTextrueMandalaed(Texture& renderTexture) {
  if (newDabs_.empty()) return;
  const bool erases = modeBrush.ColorBlending() == ColorBlendType::EraseByAlpha;
  effectMaterial->Set(eraserModePropertyID, erases ? 1.0f : 0.0f);
  effectMaterial->Set(brushTexturePropertyID, modeBrush.BrushTexture());
  effectMaterial->Set(brushScalePropertyID, modeBrush.Scale());
  effectMaterial->Set(brushColorPropertyID, modeBrush.Color());
  // Taking the list out leaves it empty, so a later call without new dabs returns at the top and
  // repeats nothing twice.
  effectMaterial->Set(dabsPropertyID, std::exchange(newDabs_, {}));
  effectMaterial->ApplyTo(renderTexture);
}

void MandalaModeBase::PaintAndRemember(CellColoringBoard& board, const Movement& movement) {
  PaintAlong(board, movement);
  // Replaces the list and does not add to it, so a second call would lose dabs that were not yet
  // repeated. Without preUV both ends are the same point.
  newDabs_ = TexturePaintCanvas::InterpolationSteps(movement.uv, movement.preUV.value_or(movement.uv),
                                                    DabCount(movement));
}

void MandalaDrawMode::InitBrush() {
  modeBrush = Brush(brushShape, scale, lineColor);
  ApplyBasicButtonSound();
}

void MandalaDrawMode::ApplyBasicButtonSound() {
  if (!audioSourceMandaraOnly) return;
  audioSourceMandaraOnly->volume = mSoundVolume;
  audioSourceMandaraOnly->clip = soundEffectClip;
}

void MandalaDrawMode::Update() {
  const auto touches = Input().Touches();
  // A finger already down when the tool appears keeps IsReady false until it lifts; once set, the
  // flag stays set.
  if (touches.empty() || (touches.size() == 1 && touches.front().phase == TouchPhase::Ended))
    firstUnTouch = true;
  BrushModeBase::Update();
}

void MandalaDrawMode::BeginStroke(CellColoringBoard& /*board*/, Vec2 /*uv*/) {
  ClearTouchTime();
  PlayBasicButtonSound();
}

void MandalaDrawMode::ContinueStroke(CellColoringBoard& board, const Movement& movement) {
  if (MayPaint()) PaintAndRemember(board, movement);
  SetTextrueMandalaed(*board.GetCoverTexture());
}

void MandalaDrawMode::EndStroke(CellColoringBoard& board) {
  board.SaveCoverTextureHistory();
  ResetTouchTime();
  onTouchUp.Raise();
}

void MandalaEraserMode::InitBrush() {
  modeBrush = Brush(brushShape, scale, colors::white, ColorBlendType::EraseByAlpha);
}

void MandalaEraserMode::ContinueStroke(CellColoringBoard& board, const Movement& movement) {
  PlayBasicButtonSound();
  PaintAndRemember(board, movement);
  SetTextrueMandalaed(*board.GetCoverTexture());
}

}  // namespace painting
