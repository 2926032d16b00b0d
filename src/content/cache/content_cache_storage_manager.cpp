/*
 * Stores catalogue entries in maps by order, and category pages as a history of lists per category
 * id. The three setters by order insert only where the order is still free.
 * SetCategoryContentCache() appends instead of replacing, and the getter hands out the newest
 * list.
 */
#include "content/cache/content_cache_storage_manager.h"

#include <algorithm>

#include "engine/core/run_state.h"

namespace content {

using namespace engine;

namespace {

std::size_t Pictured(const ContentCacheStorageManager::Pages& pages) {
  return static_cast<std::size_t>(
      std::ranges::count_if(pages, [](const auto& page) { return page.Thumbnail() != nullptr; }));
}

}  // namespace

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

void ContentCacheStorageManager::SetCategoryContentCache(const std::string& categoryID, Pages cache,
                                                         bool isComplete) {
  // Creates an empty record for a new category. The first list is then accepted whatever it holds,
  // so a record found by the getters has at least one list for back().
  PageLists& known = categoryContentCache[categoryID];
  // If the known list is incomplete with 7 thumbnails, another incomplete one needs at least 8 to
  // be taken, while a complete one is taken regardless of its count.
  if (!known.lists.empty() &&
      (known.isComplete || (!isComplete && Pictured(cache) <= Pictured(known.lists.back()))))
    return;
  // A deque's push_back() leaves its existing elements in place, which keeps the pointers given
  // out earlier valid.
  known.lists.push_back(std::move(cache));
  known.isComplete = isComplete;
}

bool ContentCacheStorageManager::IsCategoryContentComplete(const std::string& categoryID) const {
  const auto found = categoryContentCache.find(categoryID);
  return found != categoryContentCache.end() && found->second.isComplete;
}

auto ContentCacheStorageManager::GetCategoryContentCache(const std::string& categoryID) const
    -> const Pages* {
  const auto found = categoryContentCache.find(categoryID);
  return found == categoryContentCache.end() ? nullptr : &found->second.lists.back();
}

}  // namespace content
