#pragma once

#include <deque>
#include <memory>
#include <queue>
#include <vector>

#include "engine/scene/component.h"
#include "painting/canvas/tiled_picture.h"

namespace painting {

// The undo and redo steps of a board. A step costs only the tiles that it changed.
class PaintHistorySaver : public engine::Component {
 public:
  // Puts a new saver on an object of its own in the current scene.
  static PaintHistorySaver& Create(int historyCount, engine::IVec2 textureSize);

  // How many states are kept, the one that cannot be undone included.
  [[nodiscard]] int HistoryCount() const { return historyCount_; }
  void SetHistoryCount(int count) { historyCount_ = count; }
  // The size of every snapshot. Setting it forgets all steps.
  [[nodiscard]] engine::IVec2 TextureSize() const { return textureSize_; }
  void SetTextureSize(engine::IVec2 size);

  [[nodiscard]] int undoCount() const { return static_cast<int>(undoHistories.size()) - 1; }
  [[nodiscard]] int redoCount() const { return static_cast<int>(redoHistories.size()); }

  // Adds a step, dropping the undone ones and, when the history is full, the oldest.
  void Save(const engine::TexturePtr& texture);
  // Forgets all steps and makes the texture the state that cannot be undone.
  void Restart(const engine::TexturePtr& texture);
  // Both do nothing when there is no such step.
  void Undo(const engine::TexturePtr& target);
  void Redo(const engine::TexturePtr& target);

  engine::Event<> onHistoryChanged;

 private:
  void Clear();
  [[nodiscard]] TiledPicture TakeFromPool();
  void ReturnToPool(TiledPicture snapshot);
  void Show(const engine::TexturePtr& target, const TiledPicture& shownBefore);
  [[nodiscard]] std::uint64_t SyncedVersionOf(const engine::TexturePtr& texture) const;
  void FinishStep(const engine::TexturePtr& texture);

  int historyCount_ = 0;
  engine::IVec2 textureSize_{};
  std::deque<TiledPicture> undoHistories;
  std::vector<TiledPicture> redoHistories;
  std::queue<TiledPicture> texturePool;
  // The texture that equalled the last undo entry when it had this version.
  std::weak_ptr<const engine::Texture> synced_;
  std::uint64_t syncedVersion_ = 0;
};

}  // namespace painting
