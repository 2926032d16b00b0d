/*
 * Brings the server's lists into the in-memory catalogue, with the disk as a store in between. The
 * start-up steps depend on their order: langCode has to be chosen before addresses are built from
 * it, and categoryIDList has to be filled before the category pages are fetched. These steps share
 * pictureRun and finish by raising an event, whether they succeeded or not. Fetches on demand
 * leave pictureRun alone and answer through callbacks. In both, a thrown error stops at Attempt,
 * which logs it and turns it into a bool.
 */
#include "content/server/data_download_manager.h"

#include "content/records/record_json.h"
#include "content/server/content_requests.h"
#include "content/server/list_download.h"
#include "content/server/server_url.h"
#include "content/storage/coloring_cache_data_store_manager.h"
#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/resources.h"
#include "engine/web/web.h"
#include "framework/app/coloring_parameters.h"

namespace content {

using namespace engine;
using framework::ColoringParameters;

namespace {

using Pages = DataDownloadManager::Pages;

// ErrorOf hands a thrown error back as a value, so a failure in the work does not end the routine
// that awaits it.
Task<bool> Attempt(Routine work) {
  const auto error = co_await ErrorOf(std::move(work));
  if (error) LogWarning("[DataDownloadManager] {}", *error);
  co_return !error;
}

// The result of Attempt is dropped on purpose: the next start-up step waits for this event, so a
// failed step must raise it too. The pointer is to a member of the component, which the routine
// does not outlive.
Routine Step(Routine work, const Event<>* done) {
  co_await Attempt(std::move(work));
  done->Raise();
}

Routine OnDemand(Routine work, std::function<void()> onSuccess, std::function<void()> onFailure) {
  const bool succeeded = co_await Attempt(std::move(work));
  // Either callback may be empty, and is then skipped.
  if (const auto& callback = succeeded ? onSuccess : onFailure) callback();
}

// The arguments are taken by value because the routine suspends and goes on after its caller has
// returned. The answer's hash decides in SyncList whether the pictures come from the disk or from
// the server.
Routine SyncBanners(std::string language, PictureRunPtr run) {
  const BannerList list;
  const auto answer = co_await FetchOrRecall<MainBanner>(list, ServerURL::GetBannerURL(language), run);
  co_await SyncList(list, answer.record.hash, answer.text, answer.record.banners, BannerList::Add, run);
}

Routine SyncHome(std::string language, PictureRunPtr run) {
  const HomeList list;
  const auto answer = co_await FetchOrRecall<HomeContent>(list, ServerURL::GetHomeContentURL(language), run);
  co_await SyncList(list, answer.record.hash, answer.text, answer.record.data, HomeList::Add, run);
}

// The collector refers to the caller's pages, so these must live until the list has been synced;
// the routines here keep them as locals across that await. An element without pictures is dropped,
// which leaves fewer pages than were listed.
auto CollectPictured(Pages& pages) {
  return [&pages](const ColoringContent& page, const Pictures& pictures) {
    if (!pictures.empty()) pages.emplace_back(page, pictures[0]);
  };
}

// A list that lacks some thumbnails is kept until a later fetch brings them.
void Keep(const std::string& categoryID, Pages pages, std::size_t listed) {
  // Both tests are needed. With 12 listed and one thumbnail lacking, CollectPictured gives 11
  // pages and the count fails, while the collector used on demand gives 12 pages, one with a null
  // thumbnail. An empty list counts as complete.
  const bool isComplete = pages.size() == listed && std::ranges::all_of(pages, [](const auto& page) {
                            return page.Thumbnail() != nullptr;
                          });
  ContentCacheStorageManager::Instance().SetCategoryContentCache(categoryID, std::move(pages), isComplete);
}

Routine SyncPages(std::string categoryID, PictureRunPtr run) {
  const PageList list(categoryID);
  const auto url = ServerURL::GetCategoryContentListURL(categoryID);
  const auto answer = co_await FetchOrRecall<CategoryContent>(list, url, run);
  Pages pages;
  co_await SyncList(list, answer.record.hash, answer.text, answer.record.contents, CollectPictured(pages),
                    run);
  Keep(categoryID, std::move(pages), answer.record.contents.size());
}

// Unlike at start-up, a stored list also shows the pages that have no picture.
Routine SyncPagesOnDemand(std::string categoryID) {
  const auto answer = co_await FetchCategory(categoryID);
  const PageList list(categoryID);
  const auto run = std::make_shared<PictureRun>();
  // The answer is looked up by its hash, so a list that changed on the server counts as not
  // stored.
  const bool isStored = co_await HasAnswer(list, answer.record.hash);
  if (!isStored) {
    // The answer is stored before its pictures, the reverse of SyncList. If the pictures are then
    // cut short, the next call finds the answer stored, and LoadPictures downloads those that are
    // not on the disk. A save that throws ends the routine before the catalogue is touched.
    co_await SaveAnswer(list, answer.record.hash, ToString(answer.record));
    // This call enters the pages in the catalogue itself, so nothing is left to do after it.
    co_await DataDownloadManager::GetColoringContentDatas(categoryID, answer.record.contents, nullptr, run);
    co_return;
  }
  Pages pages;
  const auto collect = [&pages](const ColoringContent& page, const Pictures& pictures) {
    pages.emplace_back(page, pictures.empty() ? nullptr : pictures[0]);
  };
  co_await LoadPictures(list, answer.record.contents, collect, run);
  Keep(categoryID, std::move(pages), answer.record.contents.size());
}

}  // namespace

void DataDownloadManager::Awake() {
  instance = this;
  // Gives the steps a run to share even if one is started before SetLanguageSetting has replaced
  // it.
  pictureRun = std::make_shared<PictureRun>();
}

void DataDownloadManager::OnDisable() { Resources().UnloadUnused(); }

void DataDownloadManager::SetLanguageSetting() {
  *ColoringParameters::isInternetReachable = Web().IsReachable();
  if (*ColoringParameters::isInternetReachable) {
    // The new run is made here rather than in Awake, so that its time limit belongs to this
    // start-up. The later steps pick it up from the member.
    pictureRun = std::make_shared<PictureRun>(PictureRun::WithinTwoTimeOuts());
    StartRoutine(Step(DownloadLanguage(), &SettingLanguageDone));
  } else {
    Scenes().LoadAsync(ColoringParameters::MainScene);
  }
}

// The assignment happens only once a language has been chosen. If ChooseLanguage throws, langCode
// keeps its former value, at first defaultLangCode, and the later steps go on with that.
Routine DataDownloadManager::DownloadLanguage() { langCode = co_await ChooseLanguage(pictureRun); }

Routine DataDownloadManager::DownloadBannerContents() {
  return Step(SyncBanners(langCode, pictureRun), &SettingHomeBannerDone);
}

Routine DataDownloadManager::DownloadHomeContents() {
  return Step(SyncHome(langCode, pictureRun), &SettingHomeContentDone);
}

Routine DataDownloadManager::DownloadCategoryFilterContent() {
  return Step(SyncCategoryList(), &SettingCategoryFilterContentDone);
}

Routine DataDownloadManager::SyncCategoryList() {
  const FilterList list;
  const auto url = ServerURL::GetCategoryListURL(langCode);
  const auto answer = co_await FetchOrRecall<CategoryFilter>(list, url, pictureRun);
  // The ids are gathered before the sync, so DownloadCategoryContents has them even if storing the
  // answer throws.
  for (const Category& category : answer.record.categories) categoryIDList.push_back(category.id);
  co_await SyncList(list, answer.record.hash, answer.text, answer.record.categories, FilterList::Add,
                    pictureRun);
}

Routine DataDownloadManager::DownloadCategoryContents() {
  // The loop suspends while pages are fetched, so it walks a copy that no change to the member can
  // disturb.
  const std::vector<std::string> ids = categoryIDList;
  if (!ids.empty()) ColoringCacheDataStoreManager::Instance().selectedCategoryID = ids.front();
  // Each category has its own Attempt, so one that fails is logged and the next is still fetched.
  // With no ids the event is raised at once.
  for (const std::string& id : ids) co_await Attempt(SyncPages(id, pictureRun));
  SettingCategoryContentDone.Raise();
}

void DataDownloadManager::SetCategoryContentByID(std::string categoryID, Callback callback,
                                                 Callback onFailure) {
  StartRoutine(OnDemand(SyncPagesOnDemand(std::move(categoryID)), std::move(callback), std::move(onFailure)));
}

void DataDownloadManager::SetSVGContentByID(std::string contentID, Callback callback, Callback onFailure) {
  Routine fetch = FetchSvg(std::move(contentID), SaveSystem::CATEGORYSVG_SAVE_FOLDER());
  StartRoutine(OnDemand(std::move(fetch), std::move(callback), std::move(onFailure)));
}

Routine DataDownloadManager::GetTexture(std::string textureURL,
                                        std::function<void(TexturePtr)> textureCallback) {
  const TexturePtr picture = co_await Web().GetPicture(textureURL);
  // The callback is called unchecked, so it must not be empty.
  if (picture) textureCallback(picture);
}

Routine DataDownloadManager::GetTwoTextures(std::string textureURL_1, std::string textureURL_2,
                                            std::function<void(TexturePtr, TexturePtr)> callback) {
  const TexturePtr first = co_await Web().GetPicture(textureURL_1);
  // The second request starts only when the first has ended, so their waiting times add up.
  const TexturePtr second = co_await Web().GetPicture(textureURL_2);
  callback(first, second);
}

Routine DataDownloadManager::GetColoringContentDatas(std::string categoryID,
                                                     std::vector<ColoringContent> coloringContents,
                                                     std::function<void(const Pages&)> callback,
                                                     std::shared_ptr<PictureRun> run) {
  const PageList list(categoryID);
  Pages pages;
  if (!run) run = std::make_shared<PictureRun>();
  // Counted before the elements are moved away, since Keep compares this number with the pages
  // that got a picture.
  const std::size_t listed = coloringContents.size();
  co_await DownloadPictures(list, std::move(coloringContents), CollectPictured(pages), run);
  // The pages are copied here, not moved, because the callback still reads them.
  Keep(categoryID, pages, listed);
  if (callback) callback(pages);
}

TexturePtr DataDownloadManager::ResizeTexture(TexturePtr texture) {
  // None passes through as none. Otherwise the same object is returned, so its other holders see
  // the compressed picture too.
  if (texture) texture->Compress();
  return texture;
}

TexturePtr DataDownloadManager::DuplicateTexture(const Texture& source) {
  return std::make_shared<Texture>(source);
}

}  // namespace content
