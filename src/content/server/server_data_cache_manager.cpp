/*
 * Drives the start-up as a chain of events: each handler sets the progress number and starts the
 * next step of the downloader, until the last one loads the main scene. Since the downloader
 * raises its events on failure too, a failed step does not halt the chain. FixedUpdate only
 * displays the state the handlers leave, and does so while isShowLoading is set.
 */
#include "content/server/server_data_cache_manager.h"

#include "content/cache/content_cache_storage_manager.h"
#include "engine/core/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene_manager.h"
#include "framework/app/coloring_parameters.h"

namespace content {

using namespace engine;
using framework::ColoringParameters;

void ServerDataCacheManager::Awake() {
  using Self = ServerDataCacheManager;
  // The handle is dereferenced here, so it must be set before this component wakes. Subscribing
  // now ensures that no event is missed once StartSyncColoringData has been called.
  DataDownloadManager& steps = *dataDownloadManager;
  steps.SettingLanguageDone.Subscribe(*this, &Self::DataDownloadManager_SettingLanguageDone);
  steps.SettingHomeBannerDone.Subscribe(*this, &Self::DataDownloadManager_SettingHomeBannerDone);
  steps.SettingHomeContentDone.Subscribe(*this, &Self::DataDownloadManager_SettingHomeContentDone);
  steps.SettingCategoryFilterContentDone.Subscribe(
      *this, &Self::DataDownloadManager_SettingCategoryFilterContentDone);
  steps.SettingCategoryContentDone.Subscribe(*this, &Self::DataDownloadManager_SettingCategoryContentDone);
  steps.SavingHomeContentDone.Subscribe(*this, &Self::DataDownloadmanager_SavingHomeContentDone);
}

void ServerDataCacheManager::FixedUpdate() {
  // With an interval of 15 the text changes in frames 15, 30, 45 and so on.
  if (!isShowLoading || Time().FrameCount() % interval != 0) return;
  loadingDot += '.';
  loadingText->text = fmt::format("{}{}{}", loadingProgressNum, loadingSentence, loadingDot);
  // The text is set before this test, so at 25 percent it runs from "25% Loading." up to four
  // dots, and then begins again with one.
  if (++dotNum > dotMaxNum) {
    dotNum = 0;
    loadingDot.clear();
  }
}

void ServerDataCacheManager::StartSyncColoringData() {
  isShowLoading = true;
  // Without a network this loads the main scene directly, and none of the handlers below is
  // called.
  dataDownloadManager->SetLanguageSetting();
}

void ServerDataCacheManager::DataDownloadManager_SettingLanguageDone() {
  loadingProgressNum = 0;
  dataDownloadManager->SetBannerSetting();
}

void ServerDataCacheManager::DataDownloadManager_SettingHomeBannerDone() {
  loadingProgressNum = 25;
  dataDownloadManager->SetHomeSetting();
}

void ServerDataCacheManager::DataDownloadManager_SettingHomeContentDone() {
  loadingProgressNum = 50;
  dataDownloadManager->SetCategoryFilter();
}

// The pages can be asked for only now, because the filter step has gathered the category ids they
// are fetched by.
void ServerDataCacheManager::DataDownloadManager_SettingCategoryFilterContentDone() {
  loadingProgressNum = 75;
  dataDownloadManager->SetCategoryContents();
}

void ServerDataCacheManager::DataDownloadManager_SettingCategoryContentDone() {
  loadingProgressNum = 80;
  isShowLoading = false;
  LogInfo("[ServerDataCacheManager] DataDownload Done");
  // A server that gave nothing, with nothing stored from before, leaves the child the no-internet panel and
  // its retry rather than an empty screen.
  if (ContentCacheStorageManager::Instance().IsEmpty()) *ColoringParameters::isInternetReachable = false;
  // Comes after the check above, so that the flag is settled before the main scene is loaded.
  Scenes().Load(ColoringParameters::MainScene);
}

void ServerDataCacheManager::DataDownloadmanager_SavingHomeContentDone() {
  loadingProgressNum = 100;
  isShowLoading = false;
  Scenes().LoadAsync(ColoringParameters::MainScene);
}

}  // namespace content
