/*
 * Pairs records of the catalogue with the textures that show them, so that both travel as one
 * value. Each class takes its parts by value, moves them in and afterwards only hands out const
 * references, which are valid no longer than the entry itself. Copying an entry copies the record
 * but shares the textures.
 */
#pragma once

#include <utility>

#include "content/records/content_records.h"
#include "engine/graphics/texture.h"

// A record of the catalogue with its pictures. They are shared, so only ever draw them; one whose download
// failed is none.
namespace content {

class MainBannerCache {
 public:
  MainBannerCache(Banner banner, engine::TexturePtr picture)
      : mainBanner(std::move(banner)), thumbnail(std::move(picture)) {}

  [[nodiscard]] const Banner& MainBanner() const { return mainBanner; }
  [[nodiscard]] const engine::TexturePtr& Thumbnail() const { return thumbnail; }

 private:
  Banner mainBanner;
  engine::TexturePtr thumbnail;
};

class HomeContentCache {
 public:
  HomeContentCache(HomeContentData page, engine::TexturePtr picture)
      : homeContent(std::move(page)), thumbnail(std::move(picture)) {}

  [[nodiscard]] const HomeContentData& HomeContent() const { return homeContent; }
  [[nodiscard]] const engine::TexturePtr& Thumbnail() const { return thumbnail; }

 private:
  HomeContentData homeContent;
  engine::TexturePtr thumbnail;
};

class CategoryFilterCache {
 public:
  // Both pictures have the same type, so the compiler does not notice when they are passed in the
  // wrong order: the normal icon comes first, the pressed one second.
  CategoryFilterCache(Category category, engine::TexturePtr icon, engine::TexturePtr pressedIcon)
      : categoryFilter(std::move(category)), img(std::move(icon)), pressedImg(std::move(pressedIcon)) {}

  [[nodiscard]] const Category& CategoryFilter() const { return categoryFilter; }
  [[nodiscard]] const engine::TexturePtr& Img() const { return img; }
  [[nodiscard]] const engine::TexturePtr& PressedImg() const { return pressedImg; }

 private:
  Category categoryFilter;
  engine::TexturePtr img;
  engine::TexturePtr pressedImg;
};

class CategoryContentCache {
 public:
  CategoryContentCache(content::ColoringContent page, engine::TexturePtr picture)
      : coloringContent(std::move(page)), thumbnail(std::move(picture)) {}

  [[nodiscard]] const content::ColoringContent& ColoringContent() const { return coloringContent; }
  [[nodiscard]] const engine::TexturePtr& Thumbnail() const { return thumbnail; }

 private:
  // The namespace has to be written out, because inside this class the plain name ColoringContent
  // means the method above.
  content::ColoringContent coloringContent;
  engine::TexturePtr thumbnail;
};

}  // namespace content
