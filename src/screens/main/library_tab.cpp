/*
 * Runs the library panel: a bar of category filters above a grid of the chosen category's pages,
 * both built from pooled objects. A choice is written to the shared selectedCategoryID and then
 * handed to ColoringContentManager, which fills the grid from memory or downloads the pages first.
 * The selection says what is wanted and shownCategoryID what the grid holds; the two differ while
 * a download is on its way, and replies compare against them before touching the grid. Filling the
 * grid also marks the matching filter in the bar.
 */
#include "screens/main/library_tab.h"

#include "content/cache/content_cache_storage_manager.h"
#include "content/server/data_download_manager.h"
#include "content/storage/coloring_cache_data_store_manager.h"
#include "engine/web/web.h"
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

// The first category by order whose pages are in memory, or none.
std::string FirstFetchedCategory() {
  const auto& cache = ContentCacheStorageManager::Instance();
  for (const auto& [order, category] : cache.GetCategoryFilterCache()) {
    if (cache.IsCategoryContentCacheExists(category.CategoryFilter().id)) return category.CategoryFilter().id;
  }
  // Empty when no category has its pages yet.
  return {};
}

}  // namespace

void CategoryFilterPooledObject::SetThumbnail(const TexturePtr& tex) {
  image->sprite = ColoringUtility::ConvertTextureToSprite(tex);
}

void CategoryFilterPooledObject::SetThumbnail(const TexturePtr& tex, const TexturePtr& pressedTex) {
  SetThumbnail(tex);
  normalSprite = image->sprite;
  pressedSprite = ColoringUtility::ConvertTextureToSprite(pressedTex);
  // With no pressed sprite the button state does not bring up the pressed picture; that is left to
  // Mark.
  btn->spriteState = {.pressed = nullptr, .selected = nullptr, .disabled = normalSprite};
}

void CategoryFilterPooledObject::Mark(bool isShown) {
  image->sprite = isShown ? pressedSprite : normalSprite;
}

void ColoringContentPooledObject::SetCategoryContentData(const content::CategoryContentCache& cache) {
  // SetThumbnail reads the page's id through contentData, so this comes first.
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
  // Stored before the refresh, because the reply to a download is dropped when its category is no
  // longer the selected one.
  ColoringCacheDataStoreManager::Instance().selectedCategoryID = id;
  UIManagerBridge::Instance()->RefreshColoringContent(id);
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
  const auto& cache = ContentCacheStorageManager::Instance();
  // While the download runs the old grid stays in place, since nothing has been returned to the
  // pool yet.
  if (!cache.IsCategoryContentCacheExists(categoryID)) return Fetch(categoryID);
  // Fill only adds items, so the old ones have to go back first or both sets would show.
  ResetColoringContent();
  SetColoringContent(categoryID);
  if (!cache.IsCategoryContentComplete(categoryID)) FetchTheRest(categoryID);
}

// The overlay is taken down even when the category has no pages to show.
void ColoringContentManager::SetColoringContent(const std::string& categoryID) {
  Fill(categoryID);
  framework::LoadingScreenManager::Instance()->HideLoading();
}

// Keeps the overlay up until the list is in; a second call while it is on its way waits for the same one.
void ColoringContentManager::Fetch(const std::string& categoryID) {
  // Offline, the no-internet panel has said so already.
  if (!Web().IsReachable()) {
    // Rebuilds the category already shown; going through SetColoringContent also lowers the
    // overlay that a filter tap put up.
    ResetColoringContent();
    return SetColoringContent(shownCategoryID);
  }
  framework::LoadingScreenManager::Instance()->ShowLoading();
  // The exchange records the new id and returns the old one. The first call for A gets back an
  // empty id and goes on; a second call for A gets A back and stops here.
  if (std::exchange(fetchingCategoryID, categoryID) == categoryID) return;
  const auto downloader = content::DataDownloadManager::Instance();
  if (!downloader) return OnFetchFailed(categoryID);
  // The callbacks hold their own copy of the id. The parameter may refer to selectedCategoryID
  // itself, as it does when the filter bar calls, and that changes with the next choice.
  downloader->SetCategoryContentByID(
      categoryID,
      [self = Handle<ColoringContentManager>(this), categoryID] {
        // The handle is tested because the reply can come after this component is gone.
        if (!self) return;
        self->fetchingCategoryID.clear();
        if (ColoringCacheDataStoreManager::Instance().selectedCategoryID != categoryID) {
          return framework::LoadingScreenManager::Instance()->HideLoading();
        }
        self->ResetColoringContent();
        self->SetColoringContent(categoryID);
      },
      [self = Handle<ColoringContentManager>(this), categoryID] {
        if (self) self->OnFetchFailed(categoryID);
      });
}

// The selection goes back to what the grid shows, so that the next visit does not find it empty.
void ColoringContentManager::OnFetchFailed(const std::string& categoryID) {
  // Without this, another try for the same category would be taken for a download still under way
  // and stop in Fetch.
  fetchingCategoryID.clear();
  ReportDownloadFailure();
  auto& selected = ColoringCacheDataStoreManager::Instance().selectedCategoryID;
  // The user has moved on to another category, so neither the selection nor the grid is touched.
  if (selected != categoryID) return;
  // If the grid shows B when A fails, the selection returns to B. If it shows nothing yet, the
  // first category with pages in memory is taken, and the selection becomes empty if there is
  // none.
  selected = shownCategoryID.empty() ? FirstFetchedCategory() : shownCategoryID;
  ResetColoringContent();
  Fill(selected);
}

// Behind the pages shown, without the overlay; a failure leaves them as they are.
void ColoringContentManager::FetchTheRest(const std::string& categoryID) {
  const auto downloader = content::DataDownloadManager::Instance();
  // The order of the tests matters: the flag is set only when there is a downloader, since without
  // one no reply would ever clear it. One such fetch runs at a time, whatever its category.
  if (!downloader || std::exchange(isFetchingTheRest, true)) return;
  const auto done = [self = Handle<ColoringContentManager>(this), categoryID](bool arrived) {
    if (!self) return;
    // Cleared before the checks below, so that a failed or outdated reply still lets the next
    // fetch start.
    self->isFetchingTheRest = false;
    // The grid is rebuilt only if it still shows this category and is on screen.
    if (!arrived || self->shownCategoryID != categoryID || !self->Owner().IsActiveInHierarchy()) return;
    self->ResetColoringContent();
    // Fill rather than SetColoringContentByCategoryID, which would start another fetch if the list
    // were still incomplete.
    self->Fill(categoryID);
  };
  // Both callbacks carry a copy of done, and its argument tells success from failure.
  downloader->SetCategoryContentByID(
      categoryID, [done] { done(true); }, [done] { done(false); });
}

void ColoringContentManager::Fill(const std::string& categoryID) {
  // When there is no list, nothing is added and shownCategoryID keeps its earlier value.
  if (const auto* pages = ContentCacheStorageManager::Instance().GetCategoryContentCache(categoryID)) {
    shownCategoryID = categoryID;
    auto& pool = *ColoringContentPoolSystem::Instance();
    std::vector<std::pair<int, Object*>> placed;
    // By reference, because each item keeps the address of its page; a copy made for the loop
    // would leave that pointer dangling.
    for (const content::CategoryContentCache& page : *pages) {
      ColoringContentPooledObject& item = pool.Get(*parent);
      Place(item.Owner(), scaleVector);
      item.SetCategoryContentData(page);
      item.Owner().name = "page-" + page.ColoringContent().id;
      placed.emplace_back(page.ColoringContent().order, &item.Owner());
    }
    // By order, whatever the order of the list.
    std::ranges::stable_sort(placed, {}, &std::pair<int, Object*>::first);
    // Positions are given once all items are placed. Pages listed with orders 30, 10, 20 get the
    // indexes 2, 0, 1, and pages of equal order stay as the list had them.
    for (std::size_t i = 0; i < placed.size(); ++i) placed[i].second->SetSiblingIndex(static_cast<int>(i));
  }
  // Runs even when no pages were found, so the mark goes back to the category that is really in
  // the grid.
  if (auto* bar = Owner().Get<CategoryFilterContentManager>()) bar->MarkShown(shownCategoryID);
}

void CategoryFilterContentManager::SetCategoryFilterButtons() {
  ReturnAll<CategoryFilterPooledObject>(*parent);
  auto& pool = *CategoryFilterPoolSystem::Instance();
  // A reference, so the default chosen in the loop is written to the shared store.
  auto& selected = ColoringCacheDataStoreManager::Instance().selectedCategoryID;
  // In order; a gap in the orders is skipped.
  int index = 0;
  // Orders 1, 2 and 5 give the sibling indexes 0, 1 and 2.
  for (const auto& [order, category] : ContentCacheStorageManager::Instance().GetCategoryFilterCache()) {
    CategoryFilterPooledObject& item = pool.Get(*parent);
    Place(item.Owner(), scaleVector);
    item.Owner().SetSiblingIndex(index++);
    item.Owner().name = "category-" + category.CategoryFilter().id;
    item.SetCategoryFilterData(category);
    item.SetThumbnail(category.Img(), category.PressedImg());
    // Holds for the first category at most, as the selection is no longer empty after it.
    if (selected.empty()) selected = category.CategoryFilter().id;
  }
  // Marked here as well, because the call below may only start a download and then does not reach
  // Fill.
  MarkShown(coloringContentManager->ShownCategoryID());
  coloringContentManager->SetColoringContentByCategoryID(selected);
}

void CategoryFilterContentManager::MarkShown(const std::string& categoryID) {
  for (CategoryFilterPooledObject* item : parent->GetAllInChildren<CategoryFilterPooledObject>()) {
    // Inactive items and items without a category are skipped; the others are all set on or off,
    // so the previous mark goes out in the same pass.
    if (item->Owner().IsActive() && item->filterData)
      item->Mark(item->filterData->CategoryFilter().id == categoryID);
  }
}

}  // namespace screens
