#pragma once

#include <string>
#include <vector>

#include "content/records/content_records.h"

// The older screens read the same answers under names of their own.
namespace content::older {

using content::HomeContent;
using content::MainBanner;
using content::SchemeOnPlatform;
using content::StoreClickAction;

using ObMainBanner = Banner;
using Contents = HomeContentData;
using CategoryList = CategoryFilter;
using ObCategory = Category;
using CategoryContentList = CategoryContent;
using ObCategoryContent = ColoringContent;
using DetailedContent = SVGContent;
using ObDetailedData = SVGData;

// The language list as a record. It arrives as a bare array instead, so nothing uses this.
struct SupportedLang {
  std::vector<std::string> array;
};

}  // namespace content::older
