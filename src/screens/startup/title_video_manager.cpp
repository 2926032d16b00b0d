/*
 * Runs the older title in steps that overlap. SetUp sees to the ad and cache objects, starts
 * preparing the clip and then awaits the patch step; the clip's end shows a loading canvas and
 * starts the catalogue fill. The flags isCachedBanner, isCachedCollection and isCategory are the
 * hand-over: they are set when the fill returns, and Update polls them to open the main scene.
 * With no clip to play, SetUp goes to the next scene without a fill.
 */
#include "screens/startup/title_video_manager.h"

#include "coloring/older/older_coloring_screen.h"
#include "coloring/older/older_names.h"
#include "content/cache/loading_progress.h"
#include "engine/scene/object.h"
#include "engine/screen.h"
#include "engine/storage/preferences.h"
#include "engine/ui/camera.h"
#include "engine/web/web.h"
#include "framework/app/coloring_parameters.h"
#include "framework/app/ob_resource_loader.h"
#include "framework/services/account/ob_kov_wrapper.h"
#include "framework/services/ad_manager.h"
#include "framework/services/app_open_ad_manager.h"
#include "framework/services/patch/ob_patcher_module.h"
#include "screens/startup/title_video_scene_manager.h"

namespace screens {

using namespace engine;
using content::older::LoadingProgress;
using content::older::PMBColoringCacheSystem;
using framework::ColoringParameters;

namespace {

constexpr auto cacheObject = "PMBCCache";

float ScreenRatio() { return static_cast<float>(Screen().Width()) / static_cast<float>(Screen().Height()); }

}  // namespace

void TitleVideoManager::Awake() {
  framework::ObKOVWrapper::OnGetRefreshToken();
  framework::ObKOVWrapper::OnStatus();
  // The ad manager is a shared instance and may call back after this component is gone; the handle
  // then tests false and nothing happens.
  framework::AppOpenAdManager::Instance().SetCallback([self = Handle<TitleVideoManager>(this)] {
    if (self) self->ReceiveAdsCallback();
  });
}

void TitleVideoManager::Start() {
  Preferences().SetFloat(ColoringParameters::SoundEffectVolume, 0.5f);
  Preferences().SetFloat(ColoringParameters::BackgroundVolume, 0.5f);
  Preferences().SetInt(ColoringParameters::IsStartApplication, 0);
  StartRoutine(SetUp());
}

// The clip plays while the patch step runs; its end starts the catalogue whether or not that has finished.
Routine TitleVideoManager::SetUp() {
  if (!Scenes().Find(framework::AdManager::fullName)) framework::AdManager::Instance().InitializeAds();
  // Looked up by name first and created under the persistent scene, so a later visit to the title
  // finds the same cache again instead of making a second one.
  const Object* cache = Scenes().Find(cacheObject);
  if (!cache) {
    cache = &Scenes().Persistent().Instantiate(cacheObject,
                                               [](Object& object) { object.Add<PMBColoringCacheSystem>(); });
  }
  pmbColoringCache = cache->Get<PMBColoringCacheSystem>();

  if (!skipIntro) introClip = framework::ObResourceLoader::Load<VideoClip>(GetVideoPath());
  // Tests the clip and not skipIntro, so a clip that cannot be loaded leads straight on as well.
  if (introClip) {
    videoPlayer = Owner().Get<VideoPlayer>();
    // Both handlers are attached before Prepare, so that neither event can come too early to be
    // heard.
    videoPlayer->prepareCompleted.Subscribe(*this, [this](VideoPlayer& player) { OnVideoPrepared(player); });
    videoPlayer->loopPointReached.Subscribe(*this, [this](VideoPlayer& player) { OnVideoFinished(player); });
    videoPlayer->clip = introClip;
    videoPlayer->Prepare();
  } else {
    GoNextSceneImmediately();
  }
  co_await framework::ObPatcherModule::ObPatchInit();
}

void TitleVideoManager::OnVideoFinished(VideoPlayer& player) {
  // Must come before FillCatalogue: it finds loadingProgressTxt, which showProgress there hands to
  // LoadingProgress. Offline the canvas is shown as well.
  ShowLoadingCanvas();
  player.Pause();
  if (!Web().IsReachable()) {
    // With no network there is nothing to fetch, so the work counts as done and the next Update
    // moves on.
    isCachedBanner = isCachedCollection = isCategory = true;
    return;
  }
  StartRoutine(FillCatalogue());
}

// A server that is slow in all it sends holds the child here for about two request time-outs at most; what
// has not come by then is left out, and the main screen offers to try again if that leaves it nothing.
Routine TitleVideoManager::FillCatalogue() {
  const auto run = std::make_shared<content::PictureRun>(content::PictureRun::WithinTwoTimeOuts());
  const auto showProgress = [this](const auto& banners, const auto& home) {
    LoadingProgress::loadedPercentage = loadingProgressTxt;
    LoadingProgress::SetTotalHomeContentNumber(banners, home);
    // The text shows from the start, before the first picture has come.
    LoadingProgress::SetLoadedIntPercentage(LoadingProgress::GetLoadingProgressPercentage());
  };
  co_await pmbColoringCache->Fill(networkMgr, {}, run, showProgress);
  isCachedBanner = isCachedCollection = isCategory = true;
}

void TitleVideoManager::ShowLoadingCanvas() {
  const int shown = LoadingCanvasIndex();
  for (int i = 0; i < std::ssize(loadingCanvas); ++i) {
    if (loadingCanvas.at(i)) loadingCanvas.at(i)->SetActive(i == shown);
  }
  const auto& canvas = loadingCanvas.at(shown);
  if (canvas && canvas->ChildCount() > 0) loadingProgressTxt = canvas->Child(0).Get<Text>();
}

void TitleVideoManager::Update() {
  if (isPrepareLoadMainScene || !isCachedBanner || !isCachedCollection || !isCategory) return;
  // Raised before the load, since Update may run again while the scenes change and must not ask
  // twice.
  isPrepareLoadMainScene = true;
  LoadMainScene();
}

void TitleVideoManager::LoadMainScene() { coloring::older::GoToMainScene(); }

void TitleVideoManager::ReceiveAdsCallback() {
  waitOpenningAdsPopup = false;
  LoadMainScene();
}

bool TitleVideoManager::CheckScreenOrientation() { return Screen().Height() < Screen().Width(); }

int TitleVideoManager::LoadingCanvasIndex() {
  const double r = ScreenRatio();
  // A 720 by 1560 screen gives 0.46 and the tallest canvas, 1080 by 1920 gives 0.56 and the tall
  // one, and 768 by 1024 gives 0.75 and the wide one. The same limits choose the clip in
  // TitleVideoSceneManager::GetVideoPath, so the two should change together.
  return r <= 0.47 ? tallestCanvas : r <= 0.57 ? tallCanvas : wideCanvas;
}

// The same clip as the newer title's.
std::string TitleVideoManager::GetVideoPath() {
  isLandscape = CheckScreenOrientation();
  return TitleVideoSceneManager::GetVideoPath();
}

void TitleVideoManager::GoNextSceneImmediately() {
  if (nextSceneName == coloring::older::mainScene) return LoadMainScene();
  Scenes().Load(nextSceneName);
}

void TitleVideoManager::LoadNextSceneAsync() {
  sceneAsync = Scenes().LoadAsync(nextSceneName);
  // Holds the loaded scene back until GoLoadedScene lets it in.
  sceneAsync->allowActivation = false;
}

Routine TitleVideoManager::GoLoadedScene() {
  // A null sceneAsync ends the wait at once, unlike in IntroScript, so with no load begun this
  // routine simply finishes.
  co_await Until([this] { return !sceneAsync || sceneAsync->progress >= SceneLoad::ready; });
  if (sceneAsync) sceneAsync->allowActivation = true;
}

Routine TitleVideoManager::PlayVideo() {
  co_await NextFrame();
  if (!videoPlayer) co_return;
  videoPlayer->Prepare();
  co_await Until([this] { return videoPlayer->IsPrepared(); });
  co_await Until([this] { return !videoPlayer->IsPlaying() || isLanguageSetDone; });
  MainCamera().backgroundColor = Color{0.48f, 0.87f, 1, 1};
  videoPlayer->Stop();
  co_await GoLoadedScene();
}

void TitleVideoManager::OpeningAdsForAndroid() { LoadMainScene(); }

void TitleVideoManager::OpeningAdsForiOS() {
  if (Preferences().GetInt(ColoringParameters::IsOpeningADs) == 0) {
    Preferences().SetInt(ColoringParameters::IsOpeningADs, 1);
    Preferences().Save();
    LoadMainScene();
  } else {
    StartRoutine(ExcuteOpeningAds());
  }
}

Routine TitleVideoManager::ExcuteOpeningAds() { co_await NextFrame(); }

}  // namespace screens
