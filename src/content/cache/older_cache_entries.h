#pragma once

#include <utility>

#include "content/records/older_records.h"
#include "engine/graphics/texture.h"

// The entries of the older catalogue. Pictures from the server are shared, so only ever draw them.
namespace content::older {

struct BannerCache {
  ObMainBanner bannerInfo;
  engine::TexturePtr texRef;
};

// The pictures of a page, on the home panel or in a category.
struct PagePictures {
  // From the server.
  engine::TexturePtr thumbnailTexData;
  // The thumbnail and name of the page's saved work, if it has one.
  engine::TexturePtr texRef;
  std::string storedFileName;
};

struct HomeContentCache : PagePictures {
  HomeContentCache(Contents page, engine::TexturePtr picture)
      : HomeContentCache(std::move(page), nullptr, std::move(picture)) {}
  HomeContentCache(Contents page, engine::TexturePtr thumbnail, engine::TexturePtr picture,
                   std::string fileName = "")
      : PagePictures{std::move(thumbnail), std::move(picture), std::move(fileName)},
        contentInfo(std::move(page)) {}

  Contents contentInfo;
};

struct CategoryCache : PagePictures {
  CategoryCache(ObCategoryContent page, engine::TexturePtr thumbnail, engine::TexturePtr storedPicture,
                std::string fileName)
      : PagePictures{std::move(thumbnail), std::move(storedPicture), std::move(fileName)},
        content(std::move(page)) {}

  ObCategoryContent content;
};

struct CategoryListCache {
  explicit CategoryListCache(ObCategory info) : categoryInfo(std::move(info)) {}

  void SetUnPressedTexture(engine::TexturePtr texture) { texRef = std::move(texture); }
  void SetPressedTexture(engine::TexturePtr texture) { pressedTexRef = std::move(texture); }

  ObCategory categoryInfo;
  engine::TexturePtr texRef;
  engine::TexturePtr pressedTexRef;
};

struct CategoryContentCache {
  explicit CategoryContentCache(std::string id) : categoryID(std::move(id)) {}

  void AddCategoryCache(CategoryCache cache) { categoryCacheList.push_back(std::move(cache)); }

  std::string categoryID;
  // In the order in which the thumbnails arrived.
  std::vector<CategoryCache> categoryCacheList;
};

}  // namespace content::older
