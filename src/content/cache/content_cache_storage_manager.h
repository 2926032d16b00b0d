#pragma once

#include <deque>
#include <map>

#include "content/cache/cache_entries.h"

namespace content {

// The catalogue in memory. The first entry for an order or a category stays, at the same address, for the
// rest of the run; a later one is dropped. Only a category's pages that lack some give way to a later list
// that has more, and even then the old list stays where it is for whoever still holds its entries.
class ContentCacheStorageManager {
 public:
  using Pages = std::vector<CategoryContentCache>;

  static ContentCacheStorageManager& Instance();

  void SetMainBannerCache(const Banner& cache, engine::TexturePtr thumbnail);
  void SetHomeContentCache(const HomeContentData& cache, engine::TexturePtr thumbnail);
  void SetCategoryFilterContentCache(const Category& cache, engine::TexturePtr thumbnail,
                                     engine::TexturePtr pressedThumbnail);
  // Incomplete when some pages, or their thumbnails, did not arrive.
  void SetCategoryContentCache(const std::string& categoryID, Pages cache, bool isComplete = true);

  // By order. An element that could not be fetched leaves a gap.
  [[nodiscard]] const std::map<int, MainBannerCache>& GetMainBannerCache() const { return mainBannerCache; }
  [[nodiscard]] const std::map<int, HomeContentCache>& GetHomeContentCache() const {
    return homeContentCache;
  }
  [[nodiscard]] const std::map<int, CategoryFilterCache>& GetCategoryFilterCache() const {
    return categoryFilterCache;
  }

  // Whether it has nothing at all for the home tab or the library.
  [[nodiscard]] bool IsEmpty() const {
    return mainBannerCache.empty() && homeContentCache.empty() && categoryFilterCache.empty() &&
           categoryContentCache.empty();
  }

  // None for a category whose pages have not arrived.
  [[nodiscard]] const Pages* GetCategoryContentCache(const std::string& categoryID) const;
  [[nodiscard]] bool IsCategoryContentCacheExists(const std::string& categoryID) const {
    return categoryContentCache.contains(categoryID);
  }
  // Whether the category's pages all arrived with their thumbnails.
  [[nodiscard]] bool IsCategoryContentComplete(const std::string& categoryID) const;

 private:
  std::map<int, MainBannerCache> mainBannerCache;
  std::map<int, HomeContentCache> homeContentCache;
  std::map<int, CategoryFilterCache> categoryFilterCache;
  struct PageLists {
    // The last is the one shown.
    std::deque<Pages> lists;
    bool isComplete = false;
  };
  std::map<std::string, PageLists> categoryContentCache;
};

}  // namespace content
