#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/cache/content_cache_storage_manager.h"
#include "engine/scene/component.h"

namespace content {

struct PictureRun;

// Fetches the catalogue into ContentCacheStorageManager, and keeps it on disk so that an unchanged list costs
// one request the next time. The title scene has one for the five start-up steps, and the main scene one for
// what is fetched on demand. Whatever is under way ends with the component, without calling back.
class DataDownloadManager : public engine::Component {
 public:
  using Callback = std::function<void()>;
  using Pages = ContentCacheStorageManager::Pages;

  static constexpr auto defaultLangCode = "en";

  // The one that woke last.
  [[nodiscard]] static engine::Handle<DataDownloadManager> Instance() { return instance; }

  void Awake() override;
  void OnDisable() override;

  // --- The start-up steps. Each raises its done event, whatever went wrong in it. A list whose answer cannot
  // be had is taken as it was last stored.

  // Without a network this loads the main scene instead, and raises nothing.
  void SetLanguageSetting();
  void SetBannerSetting() { StartRoutine(DownloadBannerContents()); }
  void SetHomeSetting() { StartRoutine(DownloadHomeContents()); }
  void SetCategoryFilter() { StartRoutine(DownloadCategoryFilterContent()); }
  void SetCategoryContents() { StartRoutine(DownloadCategoryContents()); }

  engine::Routine DownloadBannerContents();
  engine::Routine DownloadHomeContents();
  engine::Routine DownloadCategoryFilterContent();
  engine::Routine DownloadCategoryContents();

  engine::Event<> SettingLanguageDone;
  engine::Event<> SettingHomeBannerDone;
  engine::Event<> SettingHomeContentDone;
  engine::Event<> SettingCategoryFilterContentDone;
  engine::Event<> SettingCategoryContentDone;
  // No step raises this one.
  engine::Event<> SavingHomeContentDone;

  // --- On demand. One of the two callbacks runs, in a later frame.

  // Brings a category's pages into the catalogue.
  void SetCategoryContentByID(std::string categoryID, Callback callback, Callback onFailure = {});
  // Stores a page's SVG text.
  void SetSVGContentByID(std::string contentID, Callback callback, Callback onFailure = {});

  // --- Pictures

  // Calls back only on success.
  static engine::Routine GetTexture(std::string textureURL,
                                    std::function<void(engine::TexturePtr)> textureCallback);
  // Always calls back, with none for a picture that failed.
  static engine::Routine GetTwoTextures(std::string textureURL_1, std::string textureURL_2,
                                        std::function<void(engine::TexturePtr, engine::TexturePtr)> callback);
  // Downloads and stores the thumbnails, and enters the pages that have one as the category's list. Without
  // a run of its own it makes one.
  static engine::Routine GetColoringContentDatas(std::string categoryID,
                                                 std::vector<ColoringContent> coloringContents,
                                                 std::function<void(const Pages&)> callback,
                                                 std::shared_ptr<PictureRun> run = nullptr);

  // Compresses the picture in place; its size stays.
  static engine::TexturePtr ResizeTexture(engine::TexturePtr texture);
  [[nodiscard]] static engine::TexturePtr DuplicateTexture(const engine::Texture& source);

 private:
  static inline engine::Handle<DataDownloadManager> instance;

  engine::Routine DownloadLanguage();
  engine::Routine SyncCategoryList();

  std::string langCode = defaultLangCode;
  std::vector<std::string> categoryIDList;
  // Shared by the start-up steps, so that a slow host costs them about two time-outs in all.
  std::shared_ptr<PictureRun> pictureRun;
};

}  // namespace content
