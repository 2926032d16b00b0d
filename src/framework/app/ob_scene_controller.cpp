#include "framework/app/ob_scene_controller.h"

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "engine/storage/resources.h"
#include "engine/ui/canvas.h"
#include "framework/app/ob_list_data_manager.h"
#include "framework/sound/util/ob_sound_manager.h"
#include "framework/ui/ob_base_framework.h"

namespace framework {

using namespace engine;

namespace {

constexpr auto mainScene = "MainScene";
constexpr auto videoScene = "VideoScene";
constexpr float secondsForSecondBack = 2;
// A load that takes no longer is held back for as long again, so that it does not flash by.
constexpr float shortLoad = 1;

util::ObSoundManager& Sounds() { return util::ObSoundManager::Instance(); }

bool IsBackAsked() { return Input().WasHit(Key::Back) && !ObSceneController::isLoading(); }

Routine QuitOnSecondBack() {
  const double end = Time().Now() + secondsForSecondBack;
  co_await NextFrame();
  co_await Until([end] { return IsBackAsked() || Time().Now() >= end; });
  if (!IsBackAsked()) co_return;
  LogInfo("앱 종료");
  Application().Quit();
}

Routine WatchBackKey() {
  while (true) {
    co_await Until([] { return IsBackAsked(); });
    if (Scenes().CurrentName() == mainScene) {
      co_await QuitOnSecondBack();
    } else {
      ObSceneController::OnBack();
    }
    co_await NextFrame();
  }
}

Routine ReleaseUnusedResources() {
  while (true) {
    Resources().UnloadUnused();
    co_await Seconds(ObSceneController::fReleasResTimeRate);
  }
}

Routine SwitchScene(std::string sceneName) {
  const Object* canvasObject = Scenes().Find("Canvas");
  const Handle<Canvas> canvas = canvasObject ? canvasObject->Get<Canvas>() : nullptr;
  if (canvas) canvas->renderMode = RenderMode::Camera;

  const double began = Time().Now();
  const auto load = Scenes().LoadAsync(sceneName);
  load->allowActivation = false;
  co_await Until([&load] { return load->progress >= SceneLoad::ready; });
  if (Time().Now() - began <= shortLoad) co_await Seconds(shortLoad);

  load->allowActivation = true;
  if (canvas) canvas->renderMode = RenderMode::Overlay;
}

}  // namespace

void ObSceneController::Awake() {
  SceneSingleton::Awake();
  StartRoutine(ReleaseUnusedResources());
  StartRoutine(WatchBackKey());
}

void ObSceneController::LoadingScene(std::string sceneName) {
  if (!isLoading()) Instance().StartRoutine(Load(std::move(sceneName)));
}

void ObSceneController::LoadingGameScene(std::string contentsName) {
  *ObListDataManager::activityName = ActivityNames::GAMES;
  *ObListDataManager::contentsName = std::move(contentsName);
  Sounds().StopBGM();
  LoadingScene("Activity");
}

void ObSceneController::LoadingVideoScene(int index) {
  *ObListDataManager::activityName = ActivityNames::VIDEO;
  ObListDataManager::SetContentsIndex(index);
  Sounds().StopBGM();
  LoadingScene(videoScene);
}

void ObSceneController::LoadingVideoZoneScene() {
  Sounds().StopBGM();
  LoadingScene("VideoZone");
}

void ObSceneController::LoadingMainScene() {
  *ObListDataManager::activityName = ActivityNames::MAIN;
  LoadingScene(mainScene);
}

void ObSceneController::OnBack() {
  const std::string& scene = Scenes().CurrentName();
  if (scene != "MoreAppsScene") {
    Sounds().StopBGM();
    Sounds().StopAllSound();
  }
  if (scene == videoScene) return LoadingVideoZoneScene();
  LoadingMainScene();
}

Routine ObSceneController::Load(std::string sceneName) {
  SetLoading(true);
  if (Scenes().Has(sceneName)) {
    co_await SwitchScene(sceneName);
  } else {
    LogWarning("[ObSceneController] There is no scene \"{}\"", sceneName);
  }
  SetLoading(false);
}

void ObSceneController::SetLoading(bool loading) {
  *isLoading_ = loading;
  *ObBaseFramework::isTouchBen = loading;
}

}  // namespace framework
