#pragma once

#include "content/cache/cache_entries.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "screens/main/content_pool.h"

namespace screens {

// A category's button in the filter bar.
class CategoryFilterPooledObject : public PooledObject<CategoryFilterPooledObject> {
 public:
  engine::Handle<engine::Image> image;
  engine::Handle<engine::Button> btn;
  const content::CategoryFilterCache* filterData = nullptr;

  void SetThumbnail(const engine::TexturePtr& tex);
  void SetThumbnail(const engine::TexturePtr& tex, const engine::TexturePtr& pressedTex);
  void SetCategoryFilterData(const content::CategoryFilterCache& data) { filterData = &data; }
  [[nodiscard]] const content::CategoryFilterCache* GetCategoryFilterData() const { return filterData; }
};

// A page's thumbnail in the grid.
class ColoringContentPooledObject : public PooledObject<ColoringContentPooledObject> {
 public:
  engine::Handle<engine::RawImage> image;
  const content::CategoryContentCache* contentData = nullptr;
  bool isSucceed = false;
  engine::TexturePtr thumbnail;

  void SetCategoryContentData(const content::CategoryContentCache& cache);
  void SetThumbnail(const engine::TexturePtr& tex);
  [[nodiscard]] const content::CategoryContentCache* GetCategoryContentData() const { return contentData; }
  [[nodiscard]] bool IsSucceed() const { return isSucceed; }
  [[nodiscard]] const engine::TexturePtr& GetThumbnail() const { return thumbnail; }
};

using CategoryFilterPoolSystem = PoolSystem<CategoryFilterPooledObject>;
using ColoringContentPoolSystem = PoolSystem<ColoringContentPooledObject>;

class CategoryFilterButton : public engine::Component {
 public:
  const content::CategoryFilterCache* categoryFilterData = nullptr;
  engine::Handle<engine::Button> filterBtn;

  void Awake() override;
  void FilterButtonClickEvent();
};

class CategoryContentButtonManager : public engine::Component {
 public:
  const content::CategoryContentCache* categoryContentData = nullptr;
  engine::Handle<engine::Button> contentBtn;

  void Awake() override;
  void CategoryContentButtonClickEvent();
};

// The grid of the chosen category's pages.
class ColoringContentManager : public engine::Component {
 public:
  engine::Handle<engine::Object> parent;
  engine::Vec2 scaleVector{1, 1};

  void SetColoringContentByCategoryID(const std::string& categoryID);
  void ResetColoringContent() { ReturnAll<ColoringContentPooledObject>(*parent); }
  // A category whose pages have not arrived shows none.
  void SetColoringContent(const std::string& categoryID);
};

// The bar of category filters.
class CategoryFilterContentManager : public engine::Component {
 public:
  engine::Handle<engine::Object> parent;
  engine::Handle<ColoringContentManager> coloringContentManager;
  engine::Vec2 scaleVector{1, 1};

  void Awake() override { coloringContentManager = Owner().Get<ColoringContentManager>(); }

  void SetCategoryFilterButtonUI() { SetCategoryFilterButtons(); }
  // Selects the first category when none is, and fills the grid for the selected one.
  void SetCategoryFilterButtons();
};

}  // namespace screens
