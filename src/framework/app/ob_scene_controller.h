#pragma once

#include <string>

#include "engine/core/run_state.h"
#include "framework/app/scene_singleton.h"

namespace framework {

// Moves between the scenes of an app that is made of activities. Once it exists it answers the back key in
// every scene.
class ObSceneController : public SceneSingleton<ObSceneController> {
 public:
  static constexpr auto fullName = "Orbelune.Util.ObSceneController";
  // Seconds between two releases of unused resources.
  static constexpr float fReleasResTimeRate = 3;

  [[nodiscard]] static bool isLoading() { return *isLoading_; }

  // Does nothing while another load runs. A scene that does not exist is logged.
  static void LoadingScene(std::string sceneName);
  static void LoadingGameScene(std::string contentsName);
  static void LoadingVideoScene(int index);
  static void LoadingVideoZoneScene();
  static void LoadingMainScene();
  static void OnBack();

  void Awake() override;

 private:
  static engine::Routine Load(std::string sceneName);
  static void SetLoading(bool loading);

  static inline engine::RunState<bool> isLoading_;
};

}  // namespace framework
