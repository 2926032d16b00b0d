#pragma once

#include <string>

#include "content/server/server_data_cache_manager.h"
#include "engine/core/run_state.h"
#include "engine/media/video_player.h"

namespace screens {

// The title scene: plays the title clip chosen by the screen's shape while the ads and the patch step start,
// and then fetches the catalogue, showing how far it has come, on the way to the main screen.
class TitleVideoSceneManager : public engine::Component {
 public:
  // For an app started at its main screen: the catalogue is fetched at once, with neither clip nor patch
  // step.
  static inline engine::RunState<bool> goesStraightToCatalogue;

  engine::Handle<content::ServerDataCacheManager> serverDataCacheManager;
  engine::VideoClipPtr titleVideoClip;
  engine::Handle<engine::VideoPlayer> videoPlayer;
  bool isWaitOpenningAdsPopup = true;

  void Awake() override;
  void Start() override { StartRoutine(CorInitProject()); }
  void OnDestroy() override;

  engine::Routine CorInitProject();
  void InitVideo();
  void OnVideoPrepared(engine::VideoPlayer& player) { player.Play(); }
  void OnVideoFinished(engine::VideoPlayer& player);

  [[nodiscard]] static std::string GetVideoPath();
  [[nodiscard]] static bool IsScreenLandScapeOrientation();

  void StartSyncData();
  void OpeningAdsForAndroid() { StartSyncData(); }
  void OpeningAdsForiOS();
  engine::Routine ExecuteOpeningAds();
  void ReceiveAdsCallback() { isWaitOpenningAdsPopup = false; }

 private:
  engine::Subscription prepared_;
  engine::Subscription finished_;
};

}  // namespace screens
