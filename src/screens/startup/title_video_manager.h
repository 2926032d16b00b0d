#pragma once

#include <array>
#include <memory>
#include <string>

#include "content/cache/pmb_coloring_cache_system.h"
#include "content/server/network_manager.h"
#include "engine/media/video_player.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/text.h"

namespace screens {

// The older title scene: makes the persistent ad and catalogue objects the older screens need, plays the
// title clip while the patch step runs, and then fills the older catalogue on one of three loading canvases,
// chosen by the screen's shape. Once its banners, home pages and categories are done it opens "MainScene".
class TitleVideoManager : public engine::Component {
 public:
  // Named after what they are for: [0] wide screens, [1] the tallest ones, [2] tall ones.
  static constexpr int wideCanvas = 0;
  static constexpr int tallestCanvas = 1;
  static constexpr int tallCanvas = 2;

  bool skipIntro = false;
  std::string nextSceneName = "MainScene";
  engine::Handle<engine::Text> loadingProgressTxt;
  // Each shows its progress text in its first child.
  std::array<engine::Handle<engine::Object>, 3> loadingCanvas;
  std::shared_ptr<engine::SceneLoad> sceneAsync;
  bool isLandscape = false;
  engine::VideoClipPtr introClip;
  engine::Handle<engine::VideoPlayer> videoPlayer;
  bool isLanguageSetDone = false;
  engine::Handle<content::older::NetworkManager> networkMgr;
  engine::Handle<content::older::PMBColoringCacheSystem> pmbColoringCache;
  bool isCachedBanner = false;
  bool isCachedCollection = false;
  bool isCategory = false;
  bool isPrepareLoadMainScene = false;
  bool waitOpenningAdsPopup = true;

  void Awake() override;
  void Start() override;
  // The video's and the catalogue's handlers end with this component.
  void Update() override;

  void OnVideoPrepared(engine::VideoPlayer& player) { player.Play(); }
  void OnVideoFinished(engine::VideoPlayer& player);

  // Sets `isLandscape` too.
  [[nodiscard]] std::string GetVideoPath();
  [[nodiscard]] static bool CheckScreenOrientation();
  // The canvas for the screen's shape.
  [[nodiscard]] static int LoadingCanvasIndex();

  void GoNextSceneImmediately();
  void LoadNextSceneAsync();
  engine::Routine GoLoadedScene();
  engine::Routine PlayVideo();
  void OpeningAdsForAndroid();
  void OpeningAdsForiOS();
  engine::Routine ExcuteOpeningAds();
  void ReceiveAdsCallback();

 private:
  engine::Routine SetUp();
  void ShowLoadingCanvas();
  engine::Routine FillCatalogue();
  void LoadMainScene();
};

}  // namespace screens
