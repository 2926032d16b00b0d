#include "content/storage/coloring_cache_data_store_manager.h"

#include "engine/core/run_state.h"
#include "engine/graphics/sampler.h"

namespace content {

using namespace engine;

// The old copy goes first, so that only one is ever held, unless it is what is being copied.
void WillSaveColoringData::SetWillStoredColoredTexture(int w, int h, const Texture& texture) {
  if (willExportTexture.get() != &texture) ResetTexture();
  auto copy = std::make_shared<Texture>(IVec2(w, h));
  Blit(texture, *copy);
  willExportTexture = std::move(copy);
}

ColoringCacheDataStoreManager& ColoringCacheDataStoreManager::Instance() {
  static RunState<ColoringCacheDataStoreManager> instance;
  return *instance;
}

}  // namespace content
