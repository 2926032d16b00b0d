/*
 * Builds the older library: filter buttons, the grid of pages and the items that other panels ask
 * ButtonMaker for. Choosing a category ends in AlignCategoryContentSubView, which shows the cached
 * pages at once and starts a fetch if the category is incomplete; OnCategoryFetched then refills
 * the grid or goes back to the last category shown. wantedCategoryID_ is the category last asked
 * for and shownCategoryID_ the one in the grid, and they differ while a category without pages is
 * being fetched. Grid slots are created on demand and reused for every category.
 */
#include "screens/main_older/older_library.h"

#include "coloring/older/older_names.h"
#include "content/cache/pmb_coloring_cache_system.h"
#include "content/server/network_manager.h"
#include "content/storage/image_data_manager.h"
#include "device/analytics.h"
#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"
#include "framework/app/coloring_utility.h"
#include "framework/app/fixed_constant_data.h"
#include "framework/ui/ob_native_popup_controller.h"
#include "screens/main/page_opening.h"
#include "screens/main/tabbar_manager.h"
#include "screens/main_older/main_scene_ui_manager.h"
#include "screens/main_older/older_home.h"
#include "screens/main_older/older_page_buttons.h"
#include "screens/main_older/older_panels.h"
#include "screens/main_older/older_scene_names.h"
#include "screens/main_older/older_slots.h"
#include "screens/main_older/older_widgets.h"

namespace screens::older {

using namespace engine;
using content::older::CategoryCache;
using framework::ColoringUtility;

namespace {

// Throws when the template is missing, which lets all the builders below return a reference that
// needs no null check.
Object& Make(std::string_view path, Object& parent, Vec2 size) {
  Object* made = Resources().Instantiate(path, parent);
  if (!made) throw std::runtime_error(fmt::format("no template {}", path));
  made->SetSize(size);
  return *made;
}

// Prefers the image the Button control names and falls back to one on the object itself. The
// result can be null, as when the object has neither.
Image* ImageOf(const Object& button) {
  const auto* control = button.Get<Button>();
  return control && control->image ? control->image.Get() : button.Get<Image>();
}

// disabledSprite is the look of a filter that is not chosen; the button can still be clicked. An
// object without an image or a filter handler is left alone.
void ShowLook(const Object& button, bool pressed) {
  const auto* filter = button.Get<ColoringCollectionFilterDataHandler>();
  if (auto* image = ImageOf(button); image && filter) {
    image->sprite = pressed ? filter->pressedSprite : filter->disabledSprite;
  }
}

// Lets library pages go through the same FillPageSlot as home pages. The badge is not among the
// copied fields, so it keeps its default.
content::older::Contents AsContents(const content::older::ObCategoryContent& page) {
  return {.id = page.id,
          .thumbnail = page.thumbnail,
          .order = page.order,
          .is_free = page.is_free,
          .is_new = page.is_new,
          .is_daily = page.is_daily};
}

// Every entry, by order; those of one order as they came.
template <class Entries, class Order>
auto ByOrder(Entries& entries, Order order) {
  // Sorts pointers, so the cache itself is neither copied nor rearranged. They hold only as long
  // as the container is not changed. Entries with orders 30, 10, 10 come out as the second, the
  // third, then the first.
  std::vector<std::ranges::range_value_t<Entries>*> sorted;
  sorted.reserve(std::ranges::size(entries));
  for (auto& entry : entries) sorted.push_back(&entry);
  std::ranges::stable_sort(sorted, {}, [&order](const auto* entry) { return order(*entry); });
  return sorted;
}

}  // namespace

void ColoringCollectionFilterDataHandler::Start() {
  audioSource = Owner().Get<AudioSource>();
  ApplyBasicButtonSound();
  if (auto* button = Owner().Get<Button>()) button->onClick.Subscribe(*this, [this] { PlayButtonSound(); });
}

// Finds the source and reads the setting afresh, so a later call picks up a changed volume. The
// fallback passed for a missing setting is 0, which is silent.
void ColoringCollectionFilterDataHandler::ApplyBasicButtonSound() {
  audioSource = Owner().Get<AudioSource>();
  if (!audioSource) return;
  mSoundVolume = Preferences().GetFloat(MainSceneUIManager::SOUNDEFFECTS_PLAYER_PREFS, 0);
  audioSource->volume = mSoundVolume;
}

void ColoringCollectionFilterDataHandler::PlayButtonSound() {
  if (audioSource) audioSource->Play();
}

// The handler keeps copies of the category and both sprites, so changing the button's look later
// needs no cache lookup.
Object& ButtonMaker::GetNewColoringFilterBtn(
    const content::older::CategoryListCache& categoryInfo, content::older::NetworkManager* networkManager,
    Object& coloringGridScrollContent,
    const std::map<std::string, content::older::CategoryListCache>& filterCache, Object& parent) {
  const float side = framework::IsTablet() ? 132 : 140;
  Object& button = Make(filterButtonPath, parent, {side, side});
  auto& handler = Use<ColoringCollectionFilterDataHandler>(button);
  handler.category = categoryInfo.categoryInfo;
  handler.networkMgr = networkManager;
  handler.parentScrollContent = coloringGridScrollContent;
  // A category that is not in the cache gets no sprites here, and the button is still made.
  if (const auto found = filterCache.find(categoryInfo.categoryInfo.id); found != filterCache.end()) {
    handler.disabledSprite = ColoringUtility::ConvertTextureToSprite(found->second.texRef);
    handler.pressedSprite = ColoringUtility::ConvertTextureToSprite(found->second.pressedTexRef);
  }
  // A new button starts out as not chosen; AlignLibraryFilterSubView marks the chosen one once all
  // are made.
  if (auto* image = ImageOf(button)) image->sprite = handler.disabledSprite;
  button.name = "category-" + categoryInfo.categoryInfo.id;
  LogInfo("category list id : {}", categoryInfo.categoryInfo.id);
  return button;
}

// Copies the work's fields out of galleryInfo, so the item does not depend on that object
// afterwards. The mandala flag comes from the argument and not from galleryInfo.
Object& ButtonMaker::GetNewGalleryBtn(std::string_view path, float width, float height,
                                      const content::ImageDataManager& galleryInfo, bool isMandala,
                                      Object* paintingData, float /*paddingSize*/, Object& parent,
                                      int collectionIndex) {
  Object& item = Make(path, parent, {width, height});
  auto& handler = Use<ImageDataHandler>(item);
  handler.id = galleryInfo.id;
  handler.thumbnail = galleryInfo.thumbnail;
  handler.is_free = galleryInfo.is_free;
  handler.is_new = galleryInfo.is_new;
  handler.is_daily = galleryInfo.is_daily;
  handler.fileName = galleryInfo.fileName;
  handler.paintingSource = paintingData;
  handler.isMandala = isMandala;
  handler.recommendIndex = collectionIndex;
  return item;
}

Object& ButtonMaker::GetMakeNewBtn(float width, float height, Object& parent) {
  return Make(plainButtonPath, parent, {width, height});
}

// The page's data comes from `content`; imageDataManager supplies only the name of the saved file.
Object& ButtonMaker::GetNewColoredContentBtn(float width, float height,
                                             const content::older::ObCategoryContent& content,
                                             const content::ImageDataManager& imageDataManager,
                                             bool isMandala, Object& parent) {
  Object& button = GetMakeNewBtn(width, height, parent);
  auto& handler = Use<ImageDataHandler>(button);
  handler.SetCategoryContent(content);
  handler.fileName = imageDataManager.fileName;
  handler.isMandala = isMandala;
  return button;
}

Object& ButtonMaker::GetNewColoringCategoryBtn(std::string_view path, float width, float height,
                                               const content::older::ObCategoryContent& content,
                                               content::older::NetworkManager* networkManager,
                                               Object& parent) {
  Object& button = Make(path, parent, {width, height});
  // The fields can be filled after Add because the handler's Awake reads none of them; they are
  // first needed on a click.
  auto& handler = button.Add<CategoryDataHandler>();
  handler.ccData = content;
  handler.networkMgr = networkManager;
  return button;
}

Object& ButtonMaker::GetNewBannerBtn(std::string_view path, float width, float height,
                                     const content::older::ObMainBanner& bannerInfo, Object& parent) {
  Object& button = Make(path, parent, {width, height});
  button.Add<MainBannerDataHandler>().bannerInfo = bannerInfo;
  return button;
}

Object& ButtonMaker::GetNewCollectionBtn(std::string_view path, float width, float height,
                                         const content::older::Contents& contentInfo,
                                         content::older::NetworkManager* networkManager,
                                         content::ImageDataManager* imageDataMgr, Object& parent,
                                         int collectionIndex) {
  Object& button = Make(path, parent, {width, height});
  auto& handler = Use<CollectionDataHandler>(button);
  handler.content = contentInfo;
  handler.networkMgr = networkManager;
  // May be null, in which case CollectionDataHandler ignores clicks.
  handler.imageDataMgr = imageDataMgr;
  handler.recommendIndex = collectionIndex;
  return button;
}

void CategoryDataHandler::Awake() {
  if (Object* ui = Scenes().Find(uiManagerName)) uiMgr = ui->Get<MainSceneUIManager>();
  if (auto* button = Owner().Get<Button>())
    button->onClick.Subscribe(*this, &CategoryDataHandler::ClickEvent);
}

// Looks the carrier up at the moment of the click instead of relying on one set earlier. If the
// scene has none, nothing opens.
void CategoryDataHandler::ClickEvent() {
  Object* source = Scenes().Find(coloring::older::paintingSource);
  auto* carrier = source ? source->Get<content::ImageDataManager>() : nullptr;
  if (!carrier) return;
  imageDataMgr = carrier;
  carrier->id = ccData.id;
  carrier->is_free = ccData.is_free;
  carrier->is_new = ccData.is_new;
  OpenFreshPage(uiMgr.Get(), *carrier, networkMgr.Get(), ccData.id);
}

void MainSceneUIManager::AlignLibraryFilterSubView() {
  LogInfo("[MainSceneUIManager] AlignLibraryFilterSubView");
  // Handles to destroyed buttons go first, so that a list holding nothing else counts as empty and
  // is built again. If even one button is left, none are added.
  std::erase_if(newCategoryFilterBtnList, [](const Handle<Object>& button) { return !button; });
  if (newCategoryFilterBtnList.empty() && pmbccSystem && coloringFilterScrollContent) {
    auto& filters = pmbccSystem->GetCategoryFilters();
    for (const auto* entry :
         ByOrder(filters, [](const auto& item) { return item.second.categoryInfo.order; })) {
      Object& button = ButtonMaker::GetNewColoringFilterBtn(
          entry->second, networkMgr.Get(), *coloringGridScrollContent, filters, *coloringFilterScrollContent);
      if (auto* control = button.Get<Button>()) {
        // The id is captured by value, since the click comes long after this loop and its `entry`
        // are gone.
        control->onClick.Subscribe(*this, [this, id = entry->first] { OnFilterClick(id); });
      }
      newCategoryFilterBtnList.emplace_back(button);
    }
  }
  if (!newCategoryFilterBtnList.empty()) {
    const MainPanelMemorizer* memory = FindPanelMemorizer();
    const std::string chosen = memory ? memory->categoryID : std::string();
    for (const auto& button : newCategoryFilterBtnList) {
      const auto& filter = button->Require<ColoringCollectionFilterDataHandler>();
      // With no remembered category the first button is marked, which is the one with the lowest
      // order when the list was built here.
      ShowLook(*button,
               chosen.empty() ? button == newCategoryFilterBtnList.front() : filter.category.id == chosen);
    }
  }
  // Lowered on every path, even when there was nothing to build.
  ActivateLoadingPanel(false);
}

// The click is logged before the connection check, so attempts made offline count too. Without a
// connection the marked filter, the remembered category and the grid all stay as they were.
void MainSceneUIManager::OnFilterClick(const std::string& categoryID) {
  Object* button = nullptr;
  for (const auto& made : newCategoryFilterBtnList) {
    if (made && made->Require<ColoringCollectionFilterDataHandler>().category.id == categoryID)
      button = made.Get();
  }
  if (!button) return;
  const std::string& title = button->Require<ColoringCollectionFilterDataHandler>().category.title;
  LogInfo("[FB] Event: library_category, parameter: clk_category, value: {}", title);
  device::Analytics().LogEvent("library_category", {{"clk_category", title}});
  CheckInternetConnection();
  if (!isNetworkConnect) return;
  CategoryFilterClickEvent(button->Require<Button>(), *ImageOf(*button), *button, newCategoryFilterBtnList);
  if (auto* memory = FindPanelMemorizer()) {
    // Remembered before the pages are asked for, because a failed fetch compares this value with
    // its own category to decide whether to put the old one back.
    memory->categoryID = categoryID;
    LogInfo("[MainSceneUIManager] Clicked CategoryFilter CategoryID : {}", categoryID);
    AlignCategoryContentSubView(categoryID);
  }
}

void MainSceneUIManager::CategoryFilterClickEvent(Button& /*newCategoryFilterBtnCompo*/,
                                                  Image& /*newCategoryFilterSVGCompo*/,
                                                  Object& newCategoryFilterBtn,
                                                  const std::vector<Handle<Object>>& btnList) {
  // The clicked button is in the list as well, so it has to be marked after the loop or it would
  // be reset with the others.
  for (const auto& button : btnList) {
    if (button) ShowLook(*button, false);
  }
  ShowLook(newCategoryFilterBtn, true);
}

// Null covers a missing cache, an unknown category and one without pages, so a non-null result has
// at least one page. It points into the cache; callers ask again after a fetch and do not keep it.
std::vector<CategoryCache>* MainSceneUIManager::PagesOf(const std::string& categoryID) const {
  if (!pmbccSystem) return nullptr;
  auto& categories = pmbccSystem->GetCategoryContentCache();
  const auto found =
      std::ranges::find(categories, categoryID, &content::older::CategoryContentCache::categoryID);
  return found == categories.end() || found->categoryCacheList.empty() ? nullptr : &found->categoryCacheList;
}

// A category whose pages did not all arrive is fetched again: with none, under the loading panel, and if that
// fails the child is told and the grid and the filters go back to what was shown; with some, behind them.
// While the library is hidden, all this happens without a word.
void MainSceneUIManager::AlignCategoryContentSubView(const std::string& categoryID) {
  if (!pmbccSystem) return;
  // Set before any fetch, so that an answer can tell whether its category is still the one asked
  // for. If B has no pages while A is shown, wanted is B and shown stays A until B arrives.
  wantedCategoryID_ = categoryID;
  const bool hasPages = PagesOf(categoryID) != nullptr;
  if (hasPages) {
    shownCategoryID_ = categoryID;
    ArrangeCategoryContent(*PagesOf(categoryID));
  }
  // A category marked complete but without pages is still fetched again.
  if (pmbccSystem->IsCategoryComplete(categoryID) && hasPages) return;
  // The connection is tested first, so being offline leaves no mark in the set that would block a
  // later try. insert gives false when a fetch for this category is already running, and no second
  // one is started.
  if (!isNetworkConnect || !completingCategories_.insert(categoryID).second) return;
  if (!hasPages && IsLibraryShown()) ActivateLoadingPanel(true);
  // The manager may be gone when the answer comes, hence the handle test. The success flag is
  // ignored, since OnCategoryFetched judges by the pages now in the cache.
  pmbccSystem->CompleteCategory(categoryID, [self = Handle<MainSceneUIManager>(this), categoryID](bool) {
    if (self) self->OnCategoryFetched(categoryID);
  });
}

bool MainSceneUIManager::IsLibraryShown() const {
  return coloringPanel && coloringPanel->IsActiveInHierarchy();
}

void MainSceneUIManager::OnCategoryFetched(const std::string& categoryID) {
  // Cleared whatever the result, or the category could never be fetched again.
  completingCategories_.erase(categoryID);
  ActivateLoadingPanel(false);
  const bool isWanted = wantedCategoryID_ == categoryID;
  // Any pages count as success, even if some are still missing. If another category has been
  // chosen meanwhile, the grid is left to that one and these pages just wait in the cache.
  if (PagesOf(categoryID)) {
    if (isWanted) {
      shownCategoryID_ = categoryID;
      ArrangeCategoryContent(*PagesOf(categoryID));
    }
    return;
  }
  // A failure is reported even for a category no longer wanted, as long as the library is on view.
  if (IsLibraryShown()) ReportDownloadFailure();
  if (!isWanted) return;
  // From here on the previous choice is restored: the wanted id, the remembered id and the marked
  // filter. The remembered id is touched only if it still names the failed category, so a
  // different choice is not overwritten.
  wantedCategoryID_ = shownCategoryID_;
  if (MainPanelMemorizer* memory = FindPanelMemorizer(); memory && memory->categoryID == categoryID)
    memory->categoryID = shownCategoryID_;
  for (const auto& button : newCategoryFilterBtnList) {
    const auto* filter = button ? button->Get<ColoringCollectionFilterDataHandler>() : nullptr;
    if (filter) ShowLook(*button, filter->category.id == shownCategoryID_);
  }
}

// Every page, by order, one to a slot: a gap in the orders takes no room in the grid.
void MainSceneUIManager::ArrangeCategoryContent(std::vector<CategoryCache>& categoryCacheList) {
  // Hides every slot first, because a longer category may have used more of them. Going from 12
  // pages to 8 fills slots 0 to 7 and leaves 8 to 11 hidden.
  for (const auto& slot : libraryButtonArray) {
    if (slot) slot->SetActive(false);
  }
  std::size_t slot = 0;
  for (CategoryCache* entry :
       ByOrder(categoryCacheList, [](const CategoryCache& e) { return e.content.order; })) {
    FillLibrarySlot(LibrarySlot(slot++), *entry);
  }
}

// Works with an empty cache too: the count is logged as 0 and the call below tries to fetch the
// category.
void MainSceneUIManager::InitLibraryContent() {
  LogInfo("[MainSceneUIManager] InitLibraryContent");
  if (!pmbccSystem) return;
  const std::string& first = *content::older::PMBColoringCacheSystem::firstCategoryID;
  const auto* pages = PagesOf(first);
  LogInfo("Init Library Content Count : {}", pages ? pages->size() : 0);
  AlignCategoryContentSubView(first);
}

// Adds slots until the index exists: asking for index 3 with two slots made creates two more. The
// reference is to the slot object and not to its entry in the array, so later growth does not
// affect it.
Object& MainSceneUIManager::LibrarySlot(std::size_t index) {
  while (libraryButtonArray.size() <= index) {
    libraryButtonArray.emplace_back(coloringGridScrollContent->Instantiate("slot", librarySlotTemplate));
  }
  return *libraryButtonArray[index];
}

void MainSceneUIManager::FillLibrarySlot(Object& slot, CategoryCache& entry) {
  slot.SetActive(true);
  // Besides filling the slot, this updates the stored file name and saved thumbnail in the cache
  // entry. The 4 marks a library slot in the analytics.
  const TexturePtr picture = FillPageSlot(slot, entry, AsContents(entry.content), 4);
  if (auto* button = slot.Get<CollectionButtonManager>()) button->SetTextureToBtn(picture);
}

void MainSceneUIManager::OpenLibraryWithCategory(const std::string& categoryID) {
  LogInfo("Open Category : {}", categoryID);
  // The panel is opened before the pages are asked for, since the loading panel and failure
  // messages depend on the library being visible.
  ShowPanel(Tab::library);
  if (tabbarMgr) tabbarMgr->ActiveColorTabbar();
  bool matched = false;
  for (const auto& button : newCategoryFilterBtnList) {
    if (!button) continue;
    const bool isIt = button->Require<ColoringCollectionFilterDataHandler>().category.id == categoryID;
    // Each button is set either way, which also clears the earlier choice. If none matches, no
    // filter stays marked, the grid is left as it is and a popup says the category does not exist.
    ShowLook(*button, isIt);
    matched = matched || isIt;
  }
  if (matched) return AlignCategoryContentSubView(categoryID);
  framework::ObNativePopupController::ShowPopupCustom("존재하지 않음", "해당 카테고리가 존재하지 않습니다.",
                                                      "네", std::nullopt, [] {});
}

}  // namespace screens::older
