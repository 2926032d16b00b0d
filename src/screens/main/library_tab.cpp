#include "screens/main/library_tab.h"

#include "content/cache/content_cache_storage_manager.h"
#include "content/server/data_download_manager.h"
#include "content/storage/coloring_cache_data_store_manager.h"
#include "framework/app/coloring_utility.h"
#include "framework/sound/coloring_sound_manager.h"
#include "framework/ui/loading_screen_manager.h"
#include "screens/main/main_shell.h"
#include "screens/main/page_opening.h"

namespace screens {

using namespace engine;
using content::ColoringCacheDataStoreManager;
using content::ContentCacheStorageManager;
using framework::ColoringUtility;

namespace {

void Place(Object& item, Vec2 scale) {
  item.transform.position = {0, 0};
  item.transform.scale = scale;
}

}  // namespace

void CategoryFilterPooledObject::SetThumbnail(const TexturePtr& tex) {
  image->sprite = ColoringUtility::ConvertTextureToSprite(tex);
}

void CategoryFilterPooledObject::SetThumbnail(const TexturePtr& tex, const TexturePtr& pressedTex) {
  SetThumbnail(tex);
  btn->spriteState = {.pressed = nullptr,
                      .selected = ColoringUtility::ConvertTextureToSprite(pressedTex),
                      .disabled = image->sprite};
}

void ColoringContentPooledObject::SetCategoryContentData(const content::CategoryContentCache& cache) {
  contentData = &cache;
  SetThumbnail(cache.Thumbnail());
}

void ColoringContentPooledObject::SetThumbnail(const TexturePtr& tex) {
  const std::string& id = contentData->ColoringContent().id;
  isSucceed = !StoredFileNameOf(id).empty();
  thumbnail = ShownThumbnail(id, tex);
  image->texture = thumbnail;
}

void CategoryFilterButton::Awake() {
  filterBtn = Owner().Get<Button>();
  filterBtn->onClick.Subscribe(*this, &CategoryFilterButton::FilterButtonClickEvent);
}

void CategoryFilterButton::FilterButtonClickEvent() {
  framework::PlayButtonSound();
  framework::LoadingScreenManager::Instance()->ShowLoading();
  categoryFilterData = Owner().Require<CategoryFilterPooledObject>().filterData;
  const std::string id = categoryFilterData->CategoryFilter().id;
  ColoringCacheDataStoreManager::Instance().selectedCategoryID = id;
  filterBtn->Select();
  if (ContentCacheStorageManager::Instance().IsCategoryContentCacheExists(id)) {
    UIManagerBridge::Instance()->RefreshColoringContent(id);
    return;
  }
  content::DataDownloadManager::Instance()->SetCategoryContentByID(
      id,
      [id] {
        if (const auto bridge = UIManagerBridge::Instance()) bridge->RefreshColoringContent(id);
      },
      ReportDownloadFailure);
}

void CategoryContentButtonManager::Awake() {
  contentBtn = Owner().Get<Button>();
  contentBtn->onClick.Subscribe(*this, &CategoryContentButtonManager::CategoryContentButtonClickEvent);
}

void CategoryContentButtonManager::CategoryContentButtonClickEvent() {
  const auto& item = Owner().Require<ColoringContentPooledObject>();
  categoryContentData = item.contentData;
  OpenPage(content::ColoringContentCache(*categoryContentData), item.thumbnail);
}

void ColoringContentManager::SetColoringContentByCategoryID(const std::string& categoryID) {
  ResetColoringContent();
  SetColoringContent(categoryID);
}

void ColoringContentManager::SetColoringContent(const std::string& categoryID) {
  if (const auto* pages = ContentCacheStorageManager::Instance().GetCategoryContentCache(categoryID)) {
    auto& pool = *ColoringContentPoolSystem::Instance();
    std::vector<std::pair<int, Object*>> placed;
    for (const content::CategoryContentCache& page : *pages) {
      ColoringContentPooledObject& item = pool.Get(*parent);
      Place(item.Owner(), scaleVector);
      item.SetCategoryContentData(page);
      item.Owner().name = "page-" + page.ColoringContent().id;
      placed.emplace_back(page.ColoringContent().order, &item.Owner());
    }
    // By order, whatever the order of the list.
    std::ranges::stable_sort(placed, {}, &std::pair<int, Object*>::first);
    for (std::size_t i = 0; i < placed.size(); ++i) placed[i].second->SetSiblingIndex(static_cast<int>(i));
  }
  framework::LoadingScreenManager::Instance()->HideLoading();
}

void CategoryFilterContentManager::SetCategoryFilterButtons() {
  ReturnAll<CategoryFilterPooledObject>(*parent);
  auto& pool = *CategoryFilterPoolSystem::Instance();
  auto& selected = ColoringCacheDataStoreManager::Instance().selectedCategoryID;
  // In order; a gap in the orders is skipped.
  int index = 0;
  for (const auto& [order, category] : ContentCacheStorageManager::Instance().GetCategoryFilterCache()) {
    CategoryFilterPooledObject& item = pool.Get(*parent);
    Place(item.Owner(), scaleVector);
    item.Owner().SetSiblingIndex(index++);
    item.Owner().name = "category-" + category.CategoryFilter().id;
    item.SetCategoryFilterData(category);
    item.SetThumbnail(category.Img(), category.PressedImg());
    if (selected.empty()) selected = category.CategoryFilter().id;
    if (selected == category.CategoryFilter().id) item.btn->Select();
  }
  coloringContentManager->SetColoringContentByCategoryID(selected);
}

}  // namespace screens
