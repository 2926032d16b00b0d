#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "content/records/older_records.h"
#include "content/server/content_requests.h"
#include "engine/scene/component.h"

namespace content::older {

// Each is none when its request failed.
using GetCachedInfoEvent = engine::Event<const std::optional<MainBanner>&, const std::optional<HomeContent>&,
                                         const std::optional<CategoryList>&>;
using PushedCategoryEvent = engine::Event<const std::string&, const CategoryList&>;
using GetDetailedInfoEvent = engine::Event<const DetailedContent&>;

// The older screens' client of the content server. Its events are raised in a later frame than the call.
class NetworkManager : public engine::Component {
 public:
  void Awake() override;

  // Chooses the content language and fetches the three start-up lists in it, within the run's deadline.
  // Always raises CachedInfoEvent.
  void SetCachedData(PictureRunPtr run = nullptr) { StartRoutine(FetchStartLists(std::move(run))); }
  // Fetches the category list, and reports it along with the given category or else its first. A failure
  // raises nothing.
  void SettingInitialLibraryView(std::optional<std::string> categoryID);
  // Writes the page's SVG text to ID.txt in that folder.
  void GetDetailedContentSVGData(std::string contentID, std::filesystem::path willStoredPath);

  GetCachedInfoEvent CachedInfoEvent;
  PushedCategoryEvent CategoryContentDoneEvent;
  engine::Event<> DetailedContentInfoDoneEvent;
  engine::Event<> DetailedContentInfoFailedEvent;

  std::string langCode = "en";
  std::optional<CategoryList> categoryList;

 private:
  engine::Routine FetchStartLists(PictureRunPtr run);
  engine::Routine FetchCategoryList(std::optional<std::string> categoryID);
  engine::Routine FetchPage(std::string contentID, std::filesystem::path folder);
};

}  // namespace content::older
