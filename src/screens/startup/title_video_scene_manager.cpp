/*
 * Starts the ads, then the clip, and hands over to serverDataCacheManager, which must be set by
 * then. CorInitProject prepares the clip; its events play it and, at its end, pause it and start
 * the sync. Without a clip the sync starts at once. The two video subscriptions are kept as
 * members so that OnDestroy can cancel them.
 */
#include "screens/startup/title_video_scene_manager.h"

#include "engine/screen.h"
#include "engine/storage/preferences.h"
#include "framework/app/coloring_parameters.h"
#include "framework/app/ob_resource_loader.h"
#include "framework/services/account/ob_kov_wrapper.h"
#include "framework/services/ad_manager.h"
#include "framework/services/app_open_ad_manager.h"
#include "framework/services/patch/ob_patcher_module.h"

namespace screens {

using namespace engine;
using framework::ColoringParameters;

void TitleVideoSceneManager::Awake() {
  framework::ObKOVWrapper::OnGetRefreshToken();
  framework::ObKOVWrapper::OnStatus();
  framework::AppOpenAdManager::Instance().SetCallback([self = Handle<TitleVideoSceneManager>(this)] {
    if (self) self->ReceiveAdsCallback();
  });
  // Both volumes go back to 0.5 whenever this title wakes, whatever was stored before.
  Preferences().SetFloat(ColoringParameters::SoundEffectVolume, 0.5f);
  Preferences().SetFloat(ColoringParameters::BackgroundVolume, 0.5f);
  Preferences().SetInt(ColoringParameters::IsStartApplication, 0);
}

Routine TitleVideoSceneManager::CorInitProject() {
  framework::AdManager::Instance().InitializeAds();
  // Leaving the clip null is what sends a straight start to StartSyncData below; a clip that fails
  // to load goes the same way.
  if (!*goesStraightToCatalogue)
    titleVideoClip = framework::ObResourceLoader::Load<VideoClip>(GetVideoPath());
  if (titleVideoClip) {
    // Attaches the handlers, so it has to come before Prepare.
    InitVideo();
    videoPlayer->Prepare();
  } else {
    StartSyncData();
  }
  // The clip and the catalogue go on meanwhile; nothing else waits for the patch step.
  if (!*goesStraightToCatalogue) co_await framework::ObPatcherModule::ObPatchInit();
}

void TitleVideoSceneManager::InitVideo() {
  videoPlayer = Owner().Get<VideoPlayer>();
  prepared_ =
      videoPlayer->prepareCompleted.Subscribe([this](VideoPlayer& player) { OnVideoPrepared(player); });
  finished_ =
      videoPlayer->loopPointReached.Subscribe([this](VideoPlayer& player) { OnVideoFinished(player); });
  videoPlayer->clip = titleVideoClip;
}

void TitleVideoSceneManager::OnDestroy() {
  // The handlers hold a bare this, so the player must not call them once this component is gone.
  prepared_.Cancel();
  finished_.Cancel();
}

void TitleVideoSceneManager::OnVideoFinished(VideoPlayer& player) {
  player.Pause();
  StartSyncData();
}

void TitleVideoSceneManager::StartSyncData() { serverDataCacheManager->StartSyncColoringData(); }

void TitleVideoSceneManager::OpeningAdsForiOS() {
  if (Preferences().GetInt(ColoringParameters::IsOpeningADs) == 0) {
    Preferences().SetInt(ColoringParameters::IsOpeningADs, 1);
    Preferences().Save();
    StartSyncData();
  } else {
    StartRoutine(ExecuteOpeningAds());
  }
}

Routine TitleVideoSceneManager::ExecuteOpeningAds() {
  co_await NextFrame();
  StartSyncData();
}

bool TitleVideoSceneManager::IsScreenLandScapeOrientation() { return Screen().Height() < Screen().Width(); }

std::string TitleVideoSceneManager::GetVideoPath() {
  const float ratio = static_cast<float>(Screen().Width()) / static_cast<float>(Screen().Height());
  const double r = ratio;
  // Any landscape screen has a ratio above 1 and so falls to the last size: 1920 by 1080 gives
  // 1.78, hence LandscapeDir and 768x1024.
  const char* size = r <= 0.47 ? "720x1560" : r <= 0.57 ? "1080x1920" : "768x1024";
  return std::string(ColoringParameters::VideoRootPath) +
         (IsScreenLandScapeOrientation() ? ColoringParameters::LandscapeDir
                                         : ColoringParameters::PortraitDir) +
         size;
}

}  // namespace screens
