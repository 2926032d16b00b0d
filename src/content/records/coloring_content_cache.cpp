/*
 * Builds the record of a page to color from a bare id, a category entry or a home entry.
 */
#include "content/records/coloring_content_cache.h"

#include "content/cache/cache_entries.h"

namespace content {
namespace {

ColoringContent WithoutBadge(const HomeContentData& page) {
  // Filled by position, so the order must match ColoringContent's fields; two swapped flags would
  // still compile.
  return {page.id, page.thumbnail, page.order, page.is_free, page.is_new, page.is_daily};
}

}  // namespace

ColoringContentCache::ColoringContentCache(std::string contentID)
    : ColoringContent{.id = std::move(contentID), .is_free = true} {}

ColoringContentCache::ColoringContentCache(const CategoryContentCache& entry)
    : ColoringContent(entry.ColoringContent()) {}

ColoringContentCache::ColoringContentCache(const HomeContentCache& entry)
    : ColoringContent(WithoutBadge(entry.HomeContent())) {}

}  // namespace content
