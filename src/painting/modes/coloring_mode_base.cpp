/*
 * Gives painting tools their shared start-up, sound and board lookup, and applies a colour or
 * brush size to a mixed list of tools. The sound methods work through one audio source handle,
 * fetched on waking, and do nothing while it is empty.
 */
#include "painting/modes/coloring_mode_base.h"

#include "framework/sound/ob_sound_manager.h"

namespace painting {

using namespace engine;

void ColoringModeBase::Awake() {
  // Runs before audioSource is fetched, so on waking an override of InitBrush finds that handle
  // not yet set.
  InitBrush();
  audioSource = Owner().Get<AudioSource>();
  ApplyBasicButtonSound();
}

void ColoringModeBase::ApplyBasicButtonSound() {
  if (!audioSource) return;
  mSoundVolume = EffectVolume();
  audioSource->volume = mSoundVolume;
}

std::optional<RaycastHit> ColoringModeBase::GetBoardHitInfo(const CellColoringBoard& board,
                                                            Vec2 screenPosition) {
  const auto hit = MainCamera().Raycast(screenPosition);
  // `hit` is tested first, because a collider can be read only from a ray that struck something.
  const bool isOnBoard = hit && board.IsTargetPaintCanvas(hit->collider->Owner().Get<TexturePaintCanvas>());
  return isOnBoard && board.IsInitialized() ? hit : std::nullopt;
}

void ColoringModeBase::UseOwnClipAtEffectVolume() {
  if (!audioSource || !soundEffectClip) return;
  audioSource->clip = soundEffectClip;
  audioSource->volume = EffectVolume();
}

void ColoringModeBase::PlayClip() {
  if (audioSource) audioSource->Play();
}

float ColoringModeBase::EffectVolume() { return framework::ObSoundManager::Instance().SoundVolume(); }

void SetColorOfTools(std::span<const Handle<ColoringModeBase>> tools, Color color) {
  for (const auto& tool : tools) {
    // The cast gives null for a tool without a colour, which is then skipped.
    if (auto* colored = dynamic_cast<IColorBase*>(tool.Get())) colored->SetModeColor(color);
  }
}

void SetScaleOfTools(std::span<const Handle<ColoringModeBase>> tools, float scale) {
  for (const auto& tool : tools) {
    if (auto* brush = dynamic_cast<IBrushBase*>(tool.Get())) brush->SetScale(scale);
  }
}

}  // namespace painting
