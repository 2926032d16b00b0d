#pragma once

#include "content/cache/cache_entries.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "screens/main/content_pool.h"

namespace screens {

// A category's button in the filter bar. It shows its pressed picture while its category's pages are the
// ones in the grid, and not merely because a finger came down on it.
class CategoryFilterPooledObject : public PooledObject<CategoryFilterPooledObject> {
 public:
  engine::Handle<engine::Image> image;
  engine::Handle<engine::Button> btn;
  const content::CategoryFilterCache* filterData = nullptr;

  void SetThumbnail(const engine::TexturePtr& tex);
  void SetThumbnail(const engine::TexturePtr& tex, const engine::TexturePtr& pressedTex);
  void Mark(bool isShown);
  [[nodiscard]] bool IsMarked() const { return image->sprite && image->sprite == pressedSprite; }
  void SetCategoryFilterData(const content::CategoryFilterCache& data) { filterData = &data; }
  [[nodiscard]] const content::CategoryFilterCache* GetCategoryFilterData() const { return filterData; }

 private:
  engine::SpritePtr normalSprite;
  engine::SpritePtr pressedSprite;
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

  // Pages that are not in memory are fetched first, under the loading overlay; if that fails the child is
  // told and the grid goes on showing the category it showed. Pages that came only in part are shown at
  // once, and the rest fetched behind them.
  void SetColoringContentByCategoryID(const std::string& categoryID);
  void ResetColoringContent() { ReturnAll<ColoringContentPooledObject>(*parent); }
  // A category whose pages have not arrived shows none.
  void SetColoringContent(const std::string& categoryID);
  // The category whose pages the grid holds, empty before the first.
  [[nodiscard]] const std::string& ShownCategoryID() const { return shownCategoryID; }

 private:
  void Fill(const std::string& categoryID);
  void Fetch(const std::string& categoryID);
  void FetchTheRest(const std::string& categoryID);
  void OnFetchFailed(const std::string& categoryID);

  std::string shownCategoryID;
  std::string fetchingCategoryID;
  bool isFetchingTheRest = false;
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
  // Marks the filter of the category whose pages are shown, and only that one.
  void MarkShown(const std::string& categoryID);
};

}  // namespace screens
