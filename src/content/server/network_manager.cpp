/*
 * Fetches lists and pages for the older screens and reports through events. Each public call
 * starts a routine and returns at once; the routine catches request errors and logs them. The
 * start lists are fetched side by side into shared slots and reported together, while the category
 * list is also kept in categoryList. That later fetch takes its language from langCode, which
 * SettingInitialLibraryView sets first.
 */
#include "content/server/network_manager.h"

#include "content/server/content_requests.h"
#include "content/server/server_url.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "framework/app/coloring_parameters.h"
#include "framework/app/ob_application.h"

namespace content::older {

using namespace engine;

namespace {

// Shared between the routine that fills it and the one that reads it, so it lives until both have
// let go of it.
template <class Record>
using Slot = std::shared_ptr<std::optional<Record>>;

// Leaves the slot empty when the request fails.
template <class Record>
Routine FetchInto(Slot<Record> slot, std::string url, PictureRunPtr run = nullptr) {
  try {
    auto answer = co_await FetchAnswer<Record>(url, std::move(run));
    *slot = std::move(answer.record);
  } catch (const std::exception& error) {
    LogWarning("[NetworkManager] {}", error.what());
  }
}

}  // namespace

// A test build says so to whoever tests it, though the older screens always ask the live host.
void NetworkManager::Awake() {
  if (const auto* platform = framework::ObApplication::Instance().application) {
    static_cast<void>(platform->IsTestMode());
  }
  *ServerURLs::isTest = false;
}

void NetworkManager::SettingInitialLibraryView(std::optional<std::string> categoryID) {
  // Read before the routine is started, because FetchCategoryList builds its address from
  // langCode.
  langCode = Preferences().GetString(framework::ColoringParameters::Language);
  StartRoutine(FetchCategoryList(std::move(categoryID)));
}

void NetworkManager::GetDetailedContentSVGData(std::string contentID, std::filesystem::path willStoredPath) {
  StartRoutine(FetchPage(std::move(contentID), std::move(willStoredPath)));
}

Routine NetworkManager::FetchStartLists(PictureRunPtr run) {
  // The language comes first, since the three addresses contain it.
  const std::string language = co_await ChooseLanguage(run);
  const auto home = std::make_shared<std::optional<HomeContent>>();
  const auto banners = std::make_shared<std::optional<MainBanner>>();
  const auto categories = std::make_shared<std::optional<CategoryList>>();
  // All three are started before the first is awaited, so they overlap and the wait is about that
  // of the slowest, not the sum.
  const std::array requests{
      StartRoutine(FetchInto(home, ServerURLs::GetHomeContentList(language), run)),
      StartRoutine(FetchInto(banners, ServerURLs::GetBannerInfoURL(language), run)),
      StartRoutine(FetchInto(categories, ServerURLs::GetCategoryListURL(language), run))};
  // Once the loop is through, no request can still write to a slot, and the three can be read.
  for (const RoutineHandle& request : requests) co_await Finished(request);
  CachedInfoEvent.Raise(*banners, *home, *categories);
}

Routine NetworkManager::FetchCategoryList(std::optional<std::string> categoryID) {
  const auto fetched = std::make_shared<std::optional<CategoryList>>();
  co_await FetchInto(fetched, ServerURLs::GetCategoryListURL(langCode));
  // A failed fetch leaves the former categoryList in place.
  if (!*fetched) co_return;
  categoryList = std::move(*fetched);
  const auto& all = categoryList->categories;
  // The argument of value_or is evaluated even when an id was given, so the check for an empty
  // list is always needed. A given id is passed on without being looked up in the list; with none
  // given and categories 7 and 9, the event carries 7.
  CategoryContentDoneEvent.Raise(categoryID.value_or(all.empty() ? "" : all.front().id), *categoryList);
}

Routine NetworkManager::FetchPage(std::string contentID, std::filesystem::path folder) {
  // The error is held as a value, so that exactly one of the two events is raised after it has
  // been logged.
  const auto error = co_await ErrorOf(FetchSvg(contentID, folder));
  if (error) LogWarning("[NetworkManager] {}", *error);
  (error ? DetailedContentInfoFailedEvent : DetailedContentInfoDoneEvent).Raise();
}

}  // namespace content::older
