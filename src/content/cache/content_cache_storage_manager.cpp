#include "content/cache/content_cache_storage_manager.h"

#include "engine/core/run_state.h"

namespace content {

using namespace engine;

ContentCacheStorageManager& ContentCacheStorageManager::Instance() {
  static RunState<ContentCacheStorageManager> instance;
  return *instance;
}

void ContentCacheStorageManager::SetMainBannerCache(const Banner& cache, TexturePtr thumbnail) {
  mainBannerCache.try_emplace(cache.order, cache, std::move(thumbnail));
}

void ContentCacheStorageManager::SetHomeContentCache(const HomeContentData& cache, TexturePtr thumbnail) {
  homeContentCache.try_emplace(cache.order, cache, std::move(thumbnail));
}

void ContentCacheStorageManager::SetCategoryFilterContentCache(const Category& cache, TexturePtr thumbnail,
                                                               TexturePtr pressedThumbnail) {
  categoryFilterCache.try_emplace(cache.order, cache, std::move(thumbnail), std::move(pressedThumbnail));
}

void ContentCacheStorageManager::SetCategoryContentCache(const std::string& categoryID, Pages cache) {
  categoryContentCache.try_emplace(categoryID, std::move(cache));
}

auto ContentCacheStorageManager::GetCategoryContentCache(const std::string& categoryID) const
    -> const Pages* {
  const auto found = categoryContentCache.find(categoryID);
  return found == categoryContentCache.end() ? nullptr : &found->second;
}

}  // namespace content
