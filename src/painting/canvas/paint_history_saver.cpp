/*
 * Keeps the states of a texture as tiled snapshots on two stacks. The last undo entry is the state
 * now shown: Undo moves it to the redo stack and shows the one beneath, and Redo moves it back.
 * Each step ends in FinishStep, which notes the texture's version so that the next step can tell
 * what was edited since.
 */
#include "painting/canvas/paint_history_saver.h"

#include "engine/graphics/sampler.h"
#include "engine/scene/scene_manager.h"

namespace painting {

using namespace engine;

PaintHistorySaver& PaintHistorySaver::Create(int historyCount, IVec2 textureSize) {
  auto& saver = Scenes().Current().AddChild("Paint History Saver").Add<PaintHistorySaver>();
  saver.SetHistoryCount(historyCount);
  saver.SetTextureSize(textureSize);
  return saver;
}

void PaintHistorySaver::SetTextureSize(IVec2 size) {
  textureSize_ = size;
  Clear();
}

void PaintHistorySaver::Save(const TexturePtr& texture) {
  for (TiledPicture& undone : redoHistories) ReturnToPool(std::move(undone));
  redoHistories.clear();

  TiledPicture snapshot = TakeFromPool();
  // Starting from the newest state leaves only later edits to capture. The copy has to precede the
  // loop, which empties the deque when the limit is 1.
  if (!undoHistories.empty()) snapshot = undoHistories.back();
  for (; !undoHistories.empty() && std::ssize(undoHistories) >= historyCount_; undoHistories.pop_front()) {
    ReturnToPool(std::move(undoHistories.front()));
  }

  if (texture->Size() == textureSize_) {
    snapshot.Capture(*texture, SyncedVersionOf(texture));
  } else {
    Texture stretched(textureSize_);
    Blit(*texture, stretched);
    snapshot.Capture(stretched, 0);
  }
  undoHistories.push_back(std::move(snapshot));
  FinishStep(texture);
}

void PaintHistorySaver::Restart(const TexturePtr& texture) {
  Clear();
  Save(texture);
}

void PaintHistorySaver::Undo(const TexturePtr& target) {
  // The oldest entry does not count as a step, so one always remains to be shown.
  if (undoCount() <= 0) return;
  redoHistories.push_back(std::move(undoHistories.back()));
  undoHistories.pop_back();
  Show(target, redoHistories.back());
}

void PaintHistorySaver::Redo(const TexturePtr& target) {
  if (redoHistories.empty()) return;
  undoHistories.push_back(std::move(redoHistories.back()));
  redoHistories.pop_back();
  // After the push the redone state is last, so the one shown until now is second to last.
  Show(target, undoHistories[undoHistories.size() - 2]);
}

void PaintHistorySaver::Clear() {
  undoHistories.clear();
  redoHistories.clear();
  synced_.reset();
}

TiledPicture PaintHistorySaver::TakeFromPool() {
  if (texturePool.empty()) return {};
  TiledPicture snapshot = std::move(texturePool.front());
  texturePool.pop();
  return snapshot;
}

void PaintHistorySaver::ReturnToPool(TiledPicture snapshot) {
  snapshot.Release();
  texturePool.push(std::move(snapshot));
}

void PaintHistorySaver::Show(const TexturePtr& target, const TiledPicture& shownBefore) {
  if (target->Size() == textureSize_) {
    undoHistories.back().Restore(*target, shownBefore, SyncedVersionOf(target));
  } else {
    Texture whole(textureSize_);
    undoHistories.back().Restore(whole, shownBefore, 0);
    Blit(whole, *target);
  }
  FinishStep(target);
}

// 0, which every edit is later than, for a texture that the history has not been following.
std::uint64_t PaintHistorySaver::SyncedVersionOf(const TexturePtr& texture) const {
  // An expired pointer locks to null, so a new texture at an old address is not mistaken for the
  // one followed.
  return synced_.lock() == texture ? syncedVersion_ : 0;
}

void PaintHistorySaver::FinishStep(const TexturePtr& texture) {
  synced_ = texture;
  // Read only after the texture has been drawn into, or the restoring itself would count as a
  // later edit.
  syncedVersion_ = texture->Version();
  onHistoryChanged.Raise();
}

}  // namespace painting
