#pragma once

#include <string>

#include "content/server/data_download_manager.h"
#include "engine/ui/text.h"

namespace content {

// Runs the downloader's steps one after another, shows how far they are, and then loads the main scene. It
// connects itself to the downloader's events when it wakes.
class ServerDataCacheManager : public engine::Component {
 public:
  static constexpr auto loadingSentence = "% Loading";
  static constexpr int dotMaxNum = 3;
  // Frames from one dot to the next.
  static constexpr int interval = 15;

  void Awake() override;
  void Start() override { loadingText->text.clear(); }
  void FixedUpdate() override;

  void StartSyncColoringData();

  void DataDownloadManager_SettingLanguageDone();
  void DataDownloadManager_SettingHomeBannerDone();
  void DataDownloadManager_SettingHomeContentDone();
  void DataDownloadManager_SettingCategoryFilterContentDone();
  void DataDownloadManager_SettingCategoryContentDone();
  void DataDownloadmanager_SavingHomeContentDone();

  engine::Handle<DataDownloadManager> dataDownloadManager;
  engine::Handle<engine::Text> loadingText;
  bool isShowLoading = false;

 private:
  int loadingProgressNum = 0;
  std::string loadingDot;
  int dotNum = 0;
};

}  // namespace content
