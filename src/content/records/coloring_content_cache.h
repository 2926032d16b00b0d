#pragma once

#include "content/records/content_records.h"

namespace content {

class CategoryContentCache;
class HomeContentCache;

// The page that is opened for coloring, and the record kept beside its saved work.
struct ColoringContentCache : ColoringContent {
  ColoringContentCache() = default;
  // A free page of which only the id is known.
  explicit ColoringContentCache(std::string contentID);
  explicit ColoringContentCache(const CategoryContentCache& entry);
  explicit ColoringContentCache(const HomeContentCache& entry);
};

}  // namespace content
