#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "content/cache/older_cache_entries.h"
#include "content/server/content_requests.h"
#include "content/server/network_manager.h"
#include "engine/core/run_state.h"
#include "engine/scene/component.h"

namespace content::older {

using CategoryCacheContentDoneEvent = engine::Event<const std::string&>;
// Whether the category is unchanged, and its id; no id when the request failed.
using HashCategoryDoneEvent = engine::Event<bool, const std::optional<std::string>&>;

// The older screens' catalogue, held in memory only, on the persistent object "PMBCCache".
//
// Each of its three parts fetches all its pictures at once. A part's done event is raised when the last has
// arrived, but also at once for each failure: it may come early and more than once, and entries may follow
// it.
class PMBColoringCacheSystem : public engine::Component {
 public:
  // The category of the lowest order.
  static inline engine::RunState<std::string> firstCategoryID;
  static inline engine::RunState<bool> firstLoad{true};

  void CacheBanner(const std::optional<MainBanner>& bannerDatas);
  // Also stores each home page's SVG text in SaveSystem::OlderSVGFolder().
  void CacheHomeContent(const std::optional<HomeContent>& homeContents);
  // The done event waits for the categories' pages, not for their icons.
  void SetCategoryFilterCache(const std::optional<CategoryList>& categorys);
  // The pages of every category came with the list, so there is nothing to do.
  void SetCategoryContentCache(const std::string& /*categoryID*/) {}
  // Whether every page of the category arrived with its thumbnail.
  [[nodiscard]] bool IsCategoryComplete(const std::string& categoryID) const {
    return !incompleteCategories.contains(categoryID);
  }
  // Fetches the category's list again and the pages of it that are missing; `done` is called with whether
  // it has them all now, unless the component is gone first.
  void CompleteCategory(std::string categoryID, std::function<void(bool)> done) {
    StartRoutine(FetchMissingPages(std::move(categoryID), std::move(done)));
  }
  // The pictures asked for from here on are one run: once one has timed out, the others are given up.
  void StartPictureRun(PictureRunPtr run = std::make_shared<PictureRun>()) { pictureRun = std::move(run); }

  // The three parts, each of which is asked for or not.
  struct Parts {
    bool banners = true;
    bool home = true;
    bool categories = true;
  };
  // Those that hold nothing and have nothing on its way, the library counting as empty while no category
  // has a page.
  [[nodiscard]] Parts Missing() const;
  // Whether the home tab and the library both have something to show.
  [[nodiscard]] bool HasCatalogue() const;
  using ListsHeard = std::function<void(const std::optional<MainBanner>&, const std::optional<HomeContent>&)>;
  // Has the client fetch the start-up lists and caches the parts asked for, as one run. It ends once each of
  // them is done, or the run is past its deadline. `heard` runs once the lists are in, before any picture is
  // asked for. The routine belongs to whoever starts it, and the client must outlive it.
  engine::Routine Fill(engine::Handle<NetworkManager> client, Parts parts, PictureRunPtr run,
                       ListsHeard heard = {});

  // The first two by order, the third by id, the last in the order of the list.
  [[nodiscard]] std::map<int, BannerCache>& GetMainBannerCache() { return m_bannerCache; }
  [[nodiscard]] std::map<int, HomeContentCache>& GetHomeCollectionCache() { return collection_cache; }
  [[nodiscard]] std::map<std::string, CategoryListCache>& GetCategoryFilters() { return categoryFilterList; }
  [[nodiscard]] std::vector<CategoryContentCache>& GetCategoryContentCache() {
    return categoryContentCacheList;
  }
  // Always empty.
  [[nodiscard]] auto& GetRecentCategoryContent() { return category_cache; }

  // Both read the thumbnail of the page's saved work anew.
  static void UpdateCollectionTex(int i, std::map<int, HomeContentCache>& recommendCache);
  static void UpdateLibraryContentTex(CategoryCache& ccache);
  // Answers through CheckHashCategoryDoneEvent.
  void CheckUpdateLibraryCache(std::string categoryID) { StartRoutine(CompareHash(std::move(categoryID))); }
  void ReleaseBannerTex();

  engine::Event<> SetBannerCachedDoneEvent;
  engine::Event<> SetCollectionCachedDoneEvent;
  engine::Event<> SetCategoryCachedDoneEvent;
  HashCategoryDoneEvent CheckHashCategoryDoneEvent;
  // Nothing raises these two.
  CategoryCacheContentDoneEvent SetCategoryContentCachedDoneEvent;
  engine::Event<> CheckHashAndUpdateDoneEvent;

 private:
  // The downloads that one done event waits for.
  struct Batch {
    const engine::Event<>& done;
    int unfinished = 0;
    // Unlike `unfinished`, failures count down too.
    int running = 0;
  };
  using BatchPtr = std::shared_ptr<Batch>;

  // Whether a part lacks its entries for good: none came, and none is on its way.
  [[nodiscard]] static bool Lacks(bool isEmpty, const BatchPtr& batch) {
    return isEmpty && (!batch || batch->running <= 0);
  }

  // `complaint` is the log line for a failure, with "{}" where the reason goes.
  void Launch(const BatchPtr& batch, engine::Routine download, std::string_view complaint);
  static engine::Routine Watch(BatchPtr batch, engine::Routine download, std::string_view complaint);

  engine::Routine AddBanner(ObMainBanner banner);
  engine::Routine AddHomePage(Contents page);
  engine::Routine AddIcon(ObCategory category, bool isPressed);
  engine::Routine AddCategory(std::string categoryID, BatchPtr batch);
  engine::Routine AddCategoryPage(std::string categoryID, ObCategoryContent page);
  engine::Routine CompareHash(std::string categoryID);
  engine::Routine FetchMissingPages(std::string categoryID, std::function<void(bool)> done);
  CategoryContentCache& CategoryEntry(const std::string& categoryID);

  std::map<int, BannerCache> m_bannerCache;
  std::map<int, HomeContentCache> collection_cache;
  std::map<std::string, CategoryListCache> categoryFilterList;
  std::map<std::string, std::map<int, CategoryCache>> category_cache;
  std::map<std::string, std::string> category_hash;
  std::vector<CategoryContentCache> categoryContentCacheList;
  std::set<std::string> incompleteCategories;
  PictureRunPtr pictureRun = std::make_shared<PictureRun>();
  // The downloads of each part's last fill.
  BatchPtr bannerBatch_;
  BatchPtr homeBatch_;
  BatchPtr categoryBatch_;
};

}  // namespace content::older
