/*
 * Turns the banner, home and category lists into entries in memory by running many downloads side
 * by side as coroutines. Launch() counts each download into its part's batch, and Watch() counts
 * it out and raises the part's event. Fill() drives a whole run: it waits for the lists, starts
 * the parts asked for and waits for their events or the deadline. Categories take two steps, as
 * their pages join the batch only once the category's own list is in. FetchMissingPages() can
 * later add the pages that failed.
 */
#include "content/cache/pmb_coloring_cache_system.h"

#include "content/cache/loading_progress.h"
#include "content/cache/picture_pool.h"
#include "content/server/content_requests.h"
#include "content/storage/save_system.h"
#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "engine/graphics/codecs.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"

namespace content::older {

using namespace engine;

namespace {

// The url is taken by value because a coroutine keeps its parameters across a co_await, but not
// what a reference points to.
Task<TexturePtr> FetchPicture(std::string url, PictureRunPtr run, IVec2 largest = largestPictureShown) {
  std::string bytes = co_await FetchPictureBytes(url, std::move(run));
  // The pool is looked up in the capture list, so on the calling thread, as Instance() requires.
  // The worker gets only the reference.
  auto picture = Workers().Run([bytes = std::move(bytes), largest, &pool = PicturePool::Instance()] {
    return pool.Keep(std::make_shared<Texture>(DecodePicture(bytes, largest)));
  });
  co_await Ready(picture);
  co_return picture.get();
}

Task<PagePictures> FetchPagePictures(std::string contentID, std::string thumbnailUrl, PictureRunPtr run) {
  PagePictures pictures;
  pictures.thumbnailTexData = co_await FetchPicture(thumbnailUrl, std::move(run));
  // Counted before the saved work is read, so trouble with the local file does not hold back the
  // percentage.
  LoadingProgress::IncreaseCachedNum();
  pictures.storedFileName = Preferences().GetString(contentID);
  if (!pictures.storedFileName.empty()) {
    auto saved = Workers().Run([name = pictures.storedFileName, &files = SaveSystem::Instance()] {
      return files.GetStoredThumbnailTexture(name);
    });
    co_await Ready(saved);
    pictures.texRef = saved.get();
  }
  co_return pictures;
}

// Makes a duplicate order an error, where try_emplace() alone would drop the entry silently. If
// two banners have order 3, the first to arrive stays and the second ends in Watch() as a failed
// download.
template <class Entry>
void AddAt(std::map<int, Entry>& entries, int order, Entry entry) {
  if (!entries.try_emplace(order, std::move(entry)).second) {
    throw std::runtime_error(fmt::format("order {} is taken", order));
  }
}

}  // namespace

// Both counts rise before the routine starts, so Watch() cannot lower them too early. `complaint`
// is held as a view until the download ends, so it must live that long, as a literal does.
void PMBColoringCacheSystem::Launch(const BatchPtr& batch, Routine download, std::string_view complaint) {
  ++batch->unfinished;
  ++batch->running;
  StartRoutine(Watch(batch, std::move(download), complaint));
}

// A download that succeeds takes at least a frame, so none can bring the count to 0 while others are still
// being launched.
Routine PMBColoringCacheSystem::Watch(BatchPtr batch, Routine download, std::string_view complaint) {
  const auto error = co_await ErrorOf(std::move(download));
  --batch->running;
  if (error) WriteLog(LogLevel::Warning, fmt::format(fmt::runtime(complaint), *error));
  // A failure skips the decrement, so `unfinished` can no longer reach 0 and the failure has to
  // raise the event itself. If the second of three downloads fails, the event comes at that moment
  // and the count ends at 1.
  if (error || --batch->unfinished == 0) batch->done.Raise();
}

void PMBColoringCacheSystem::CacheBanner(const std::optional<MainBanner>& bannerDatas) {
  // The event is raised even when there is nothing to fetch, or Fill() would wait until its
  // deadline. Only a list that did arrive, but empty, is logged.
  if (!bannerDatas || bannerDatas->banners.empty()) {
    if (bannerDatas) LogWarning("[ERROR] Fail to get main banner cache data");
    return SetBannerCachedDoneEvent.Raise();
  }
  // Downloads of an earlier call keep their own batch through the pointer Watch() holds, so they
  // do not disturb the new counts.
  const auto batch = bannerBatch_ = std::make_shared<Batch>(SetBannerCachedDoneEvent);
  for (const ObMainBanner& banner : bannerDatas->banners) {
    Launch(batch, AddBanner(banner), "Fail to making Main Banner Cache: {}");
  }
}

Routine PMBColoringCacheSystem::AddBanner(ObMainBanner banner) {
  const TexturePtr picture = co_await FetchPicture(banner.image, pictureRun, largestBannerShown);
  AddAt(m_bannerCache, banner.order, {banner, picture});
  // Comes after AddAt(), so a banner whose order is taken does not count as cached.
  LoadingProgress::IncreaseCachedNum();
}

void PMBColoringCacheSystem::CacheHomeContent(const std::optional<HomeContent>& homeContents) {
  if (!homeContents || homeContents->data.empty()) {
    if (homeContents) LogWarning("[ERROR] Fail to get Collection cache data");
    return SetCollectionCachedDoneEvent.Raise();
  }
  constexpr auto complaint = "[ERROR] Fail to get First Collection cache data";
  const auto batch = homeBatch_ = std::make_shared<Batch>(SetCollectionCachedDoneEvent);
  for (const Contents& page : homeContents->data) {
    // Each page adds two downloads to the batch, so 10 pages need 20 successes before the count
    // brings the event. A failed SVG does not keep the page out of collection_cache.
    Launch(batch, AddHomePage(page), complaint);
    Launch(batch, FetchSvg(page.id, SaveSystem::OlderSVGFolder(), pictureRun), complaint);
  }
}

Routine PMBColoringCacheSystem::AddHomePage(Contents page) {
  const PagePictures found = co_await FetchPagePictures(page.id, page.thumbnail, pictureRun);
  AddAt(collection_cache, page.order, {page, found.thumbnailTexData, found.texRef, found.storedFileName});
}

void PMBColoringCacheSystem::SetCategoryFilterCache(const std::optional<CategoryList>& categorys) {
  // An empty list must leave here, since std::ranges::min() below needs at least one element.
  if (!categorys || categorys->categories.empty()) return SetCategoryCachedDoneEvent.Raise();
  for (const ObCategory& category : categorys->categories) {
    for (const bool isPressed : {false, true}) StartRoutine(AddIcon(category, isPressed));
  }
  // The first by order, though the orders need not begin at 0.
  *firstCategoryID = std::ranges::min(categorys->categories, {}, &ObCategory::order).id;
  const auto batch = categoryBatch_ = std::make_shared<Batch>(SetCategoryCachedDoneEvent);
  for (const ObCategory& category : categorys->categories) {
    // A second visit of the title fills the same list again rather than a copy of it.
    CategoryEntry(category.id).categoryCacheList.clear();
    incompleteCategories.erase(category.id);
    Launch(batch, AddCategory(category.id, batch), "Fail to Get Category Content: {}");
  }
}

Routine PMBColoringCacheSystem::AddIcon(ObCategory category, bool isPressed) {
  // Icons are started without Watch(), so the routine logs its own failure.
  try {
    const std::string& url = isPressed ? category.img_pressed : category.img;
    const TexturePtr icon = co_await FetchPicture(url, pictureRun);
    // The two icons may arrive in either order: the first creates the entry and the second
    // completes it. If one fails, its texture stays null.
    CategoryListCache& entry = categoryFilterList.try_emplace(category.id, category).first->second;
    isPressed ? entry.SetPressedTexture(icon) : entry.SetUnPressedTexture(icon);
  } catch (const std::exception& error) {
    LogWarning("Fail to making Category List Cache: {}", error.what());
  }
}

// Finds the category's entry or appends an empty one. The list is a vector, so a later append may
// move the entries: don't hold the reference across a co_await.
CategoryContentCache& PMBColoringCacheSystem::CategoryEntry(const std::string& categoryID) {
  const auto known =
      std::ranges::find(categoryContentCacheList, categoryID, &CategoryContentCache::categoryID);
  return known == categoryContentCacheList.end() ? categoryContentCacheList.emplace_back(categoryID) : *known;
}

Routine PMBColoringCacheSystem::AddCategory(std::string categoryID, BatchPtr batch) {
  // Until the list is in.
  incompleteCategories.insert(categoryID);
  const auto answer = co_await FetchCategory(categoryID, pictureRun);
  // Not reached when the request throws, which leaves the category marked incomplete.
  incompleteCategories.erase(categoryID);
  LogInfo("Category-Content ID: {}", categoryID);
  const auto& pages = answer.record.contents;
  if (pages.empty()) {
    LogError("[ERROR] Fail to Get Category-Content : {}", categoryID);
    // An empty answer is no exception, so Watch() will count it as a success. The event is
    // therefore raised here.
    batch->done.Raise();
  }
  // The expected number grows as lists arrive, so the percentage can fall: 10 of 10 is 100, and 30
  // more pages make it 10 of 40, or 25.
  LoadingProgress::SetTotalLibraryContentNumber(static_cast<int>(pages.size()));
  // This routine's own download is still counted while it launches the pages, so the batch cannot
  // finish in between. With 2 categories pending, 5 pages raise the count to 7, and the end of
  // this routine lowers it to 6.
  for (const ObCategoryContent& page : pages) {
    Launch(batch, AddCategoryPage(categoryID, page), "[ERROR] Fail to Get Category Content Thumbnail: {}");
  }
}

Routine PMBColoringCacheSystem::AddCategoryPage(std::string categoryID, ObCategoryContent page) {
  PagePictures found;
  try {
    found = co_await FetchPagePictures(page.id, page.thumbnail, pictureRun);
  } catch (const std::exception&) {
    incompleteCategories.insert(categoryID);
    // Passed on so that Watch() logs it and raises the event.
    throw;
  }
  CategoryEntry(categoryID)
      .AddCategoryCache({page, found.thumbnailTexData, found.texRef, found.storedFileName});
}

// One page at a time, on a run of its own, since the start-up's may have given up.
Routine PMBColoringCacheSystem::FetchMissingPages(std::string categoryID, std::function<void(bool)> done) {
  const auto run = std::make_shared<PictureRun>();
  bool isComplete = false;
  try {
    const auto answer = co_await FetchCategory(categoryID);
    isComplete = true;
    for (const ObCategoryContent& page : answer.record.contents) {
      // Looked up anew for each page, because the list may have changed during the last download.
      const auto& known = CategoryEntry(categoryID).categoryCacheList;
      if (std::ranges::any_of(known, [&page](const CategoryCache& e) { return e.content.id == page.id; }))
        continue;
      try {
        const PagePictures found = co_await FetchPagePictures(page.id, page.thumbnail, run);
        CategoryEntry(categoryID)
            .AddCategoryCache({page, found.thumbnailTexData, found.texRef, found.storedFileName});
      } catch (const std::exception& error) {
        LogWarning("[ERROR] Fail to Get Category Content Thumbnail: {}", error.what());
        // One failed page does not end the loop; the remaining pages are still tried.
        isComplete = false;
      }
    }
  } catch (const std::exception& error) {
    LogWarning("Fail to Get Category Content: {}", error.what());
  }
  if (isComplete) {
    incompleteCategories.erase(categoryID);
  } else {
    incompleteCategories.insert(categoryID);
  }
  // Called last, so that IsCategoryComplete() already agrees with the result inside the callback.
  done(isComplete);
}

PMBColoringCacheSystem::Parts PMBColoringCacheSystem::Missing() const {
  // Entries alone prove nothing, since SetCategoryFilterCache() creates them empty before any page
  // arrives.
  const bool hasPages = std::ranges::any_of(
      categoryContentCacheList,
      [](const CategoryContentCache& category) { return !category.categoryCacheList.empty(); });
  return {.banners = Lacks(m_bannerCache.empty(), bannerBatch_),
          .home = Lacks(collection_cache.empty(), homeBatch_),
          .categories = Lacks(!hasPages, categoryBatch_)};
}

bool PMBColoringCacheSystem::HasCatalogue() const {
  const Parts missing = Missing();
  // Banners or home pages alone will do for the home tab, but the library is required. A part with
  // downloads still running does not count as missing.
  return !(missing.banners && missing.home) && !missing.categories;
}

Routine PMBColoringCacheSystem::Fill(Handle<NetworkManager> client, Parts parts, PictureRunPtr run,
                                     ListsHeard heard) {
  struct Lists {
    std::optional<MainBanner> banners;
    std::optional<HomeContent> home;
    std::optional<CategoryList> categories;
  };
  std::optional<Lists> lists;
  // Subscribed before the client is asked, so that an immediate answer is not lost. Declared after
  // `lists`, it is destroyed before the variable its handler writes to.
  const Subscription listening = client->CachedInfoEvent.Subscribe(
      [&lists](const auto& banners, const auto& home, const auto& categories) {
        lists = Lists{banners, home, categories};
      });
  client->SetCachedData(run);
  co_await Until([&lists, &run] { return lists || run->IsPastDeadline(); });
  if (!lists) co_return;
  if (heard) heard(lists->banners, lists->home);

  // Parts not asked for start as done: with only the home part wanted, this is {true, false,
  // true}.
  std::array done{!parts.banners, !parts.home, !parts.categories};
  std::vector<Subscription> finished;
  // The events must stand in the order of `done`, as the index ties them together. Subscribing
  // comes before the Cache calls because an empty list raises its event within the call.
  for (std::size_t i = 0; Event<> * event : {&SetBannerCachedDoneEvent, &SetCollectionCachedDoneEvent,
                                             &SetCategoryCachedDoneEvent}) {
    finished.push_back(event->Subscribe([&done, i] { done.at(i) = true; }));
    ++i;
  }
  // Must precede the calls below, whose downloads take their run from pictureRun.
  StartPictureRun(run);
  if (parts.banners) CacheBanner(lists->banners);
  if (parts.home) CacheHomeContent(lists->home);
  if (parts.categories) SetCategoryFilterCache(lists->categories);
  co_await Until(
      [&done, &run] { return std::ranges::all_of(done, std::identity()) || run->IsPastDeadline(); });
}

void PMBColoringCacheSystem::UpdateCollectionTex(int i, std::map<int, HomeContentCache>& recommendCache) {
  // `i` is the page's order, not a position, and at() throws if no entry has it.
  HomeContentCache& entry = recommendCache.at(i);
  const std::string name = Preferences().GetString(entry.contentInfo.id);
  LogInfo("ReArrange {}, storedFileName{}", i, name);
  // Without saved work the entry stays as it was, whereas UpdateLibraryContentTex() falls back to
  // a default picture.
  if (name.empty()) return;
  entry.storedFileName = name;
  entry.texRef = SaveSystem::Instance().GetStoredThumbnailTexture(name);
}

void PMBColoringCacheSystem::UpdateLibraryContentTex(CategoryCache& ccache) {
  const std::string fallback = fmt::format("CategoryDefaultThumbnail/Thumbnail-{}.jpg", ccache.content.id);
  ccache.storedFileName = Preferences().GetString(ccache.content.id);
  ccache.texRef = ccache.storedFileName.empty()
                      ? ReadPicture(SaveSystem::BASE_LOCAL_THUMBNAIL() / fallback)
                      : SaveSystem::Instance().GetStoredThumbnailTexture(ccache.storedFileName);
}

Routine PMBColoringCacheSystem::CompareHash(std::string categoryID) {
  try {
    const auto answer = co_await FetchCategory(categoryID);
    const std::string& hash = answer.record.hash;
    const auto known = category_hash.find(categoryID);
    const bool isUnchanged = known != category_hash.end() && std::exchange(known->second, hash) == hash;
    CheckHashCategoryDoneEvent.Raise(isUnchanged, categoryID);
  } catch (const std::exception&) {
    CheckHashCategoryDoneEvent.Raise(false, std::nullopt);
  }
}

void PMBColoringCacheSystem::ReleaseBannerTex() {
  // The entries themselves stay in the map, so Missing() does not report the banners as lacking
  // afterwards.
  for (auto& [order, banner] : m_bannerCache) {
    if (order >= 0 && order < std::ssize(m_bannerCache)) banner.texRef.reset();
  }
}

}  // namespace content::older
