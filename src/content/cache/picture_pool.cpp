/*
 * Shares equal pictures through weak references, so the pool itself keeps none of them alive.
 */
#include "content/cache/picture_pool.h"

#include "engine/core/run_state.h"

namespace content {

using namespace engine;

PicturePool& PicturePool::Instance() {
  static RunState<PicturePool> instance;
  return *instance;
}

TexturePtr PicturePool::Keep(TexturePtr picture) {
  const auto pixels = picture->Pixels();
  const std::string_view bytes(reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes());
  // Taken before Compress(), so pictures are matched by the pixels they came with.
  const Fingerprint fingerprint{picture->Width(), picture->Height(), std::hash<std::string_view>()(bytes)};
  // Done outside the lock, so workers can compress in parallel.
  picture->Compress();

  const std::scoped_lock lock(mutex_);
  auto& kept = pictures_[fingerprint];
  if (auto equal = kept.lock()) return equal;
  kept = picture;
  return picture;
}

}  // namespace content
