#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/media/video_player.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/selectable.h"

namespace screens {

// The terms popup of the first start: its confirm button works once all three boxes are ticked.
class PolicyPopup : public engine::Component {
 public:
  static constexpr auto path = "PolicyScene/Prefabs/PolicyCanvas";
  static constexpr auto agreeKey = "policy_agree";

  // The one opened last.
  static inline engine::Handle<PolicyPopup> Instacne;

  std::function<void(bool)> result;
  engine::Handle<engine::Object> rootPopup;
  int nCheckCount = 0;
  engine::Handle<engine::Button> confirmButton;

  static void Open(std::function<void(bool)> callback);

  void SetPopup();
  void SetChild();
  void SetCheckList();
  void BindBtnCallback(engine::Object& row, std::function<void()> action);
  void OnClickCheck(bool isCheck);
  void OnClickConfirm();
};

// The first scene: the intro clip, then the consents of a first start, then the title scene.
class IntroScript : public engine::Component {
 public:
  bool skipIntro = false;
  std::string nextSceneName = "MainScene";
  bool isLandscape = false;
  engine::VideoClipPtr introClip;
  engine::Handle<engine::VideoPlayer> videoPlayer;
  std::shared_ptr<engine::SceneLoad> sceneAsync;
  bool isWaitPolicyAgree = true;

  void Start() override;

  [[nodiscard]] std::string GetVideoPath();
  void InitVideo();
  engine::Routine PlayVideo();
  [[nodiscard]] static bool CheckScreenOrientation();
  void GoNextSceneImmediately() const { engine::Scenes().Load(nextSceneName); }
  void LoadNextSceneAsync() { StartRoutine(SceneLoading()); }
  engine::Routine SceneLoading();
  engine::Routine GoLoadedScene();
};

}  // namespace screens
