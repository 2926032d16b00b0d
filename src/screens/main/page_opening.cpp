/*
 * Takes a tapped picture to the coloring scene. OpenPage looks up the saved file name: with none
 * it goes straight to OpenPageForColoring, otherwise it first shows the finished-picture panel and
 * waits for its event. OpenPageForColoring needs the SVG on the device and downloads it if
 * necessary. Success ends in JumpColoringScene, which leaves the page in
 * ColoringCacheDataStoreManager and loads the scene; failure ends in StayOnTheMainScreen.
 */
#include "screens/main/page_opening.h"

#include "content/server/data_download_manager.h"
#include "content/storage/coloring_cache_data_store_manager.h"
#include "content/storage/save_system.h"
#include "device/toasts.h"
#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/preferences.h"
#include "engine/storage/translations.h"
#include "framework/app/coloring_parameters.h"
#include "framework/services/ad_manager.h"
#include "framework/sound/coloring_sound_manager.h"
#include "framework/ui/loading_screen_manager.h"
#include "screens/main/succeed_draw_screen.h"

namespace screens {

using namespace engine;
using content::ColoringContentCache;
using content::SaveSystem;
using framework::ColoringParameters;

namespace {

void ShowLoading(bool shown) {
  if (const auto loading = framework::LoadingScreenManager::Instance()) {
    shown ? loading->ShowLoading() : loading->HideLoading();
  }
}

// beforeOpening runs only here, once the SVG is at hand, so a failed download leaves the saved
// work as it was. The page and the mandala flag are set before the load is requested, so they are
// in place whenever the scene starts.
void JumpColoringScene(const ColoringContentCache& page, const BeforeOpening& beforeOpening) {
  if (beforeOpening) beforeOpening();
  *ColoringParameters::isMandala = false;
  content::ColoringCacheDataStoreManager::Instance().coloringContentCache = page;
  Scenes().LoadAsync(ColoringParameters::ColoringScene);
}

// The finished-picture panel that may have led here put the banner away, and the child stays.
void StayOnTheMainScreen() {
  ReportDownloadFailure();
  framework::AdMobManager::Instance().SetAdsStyle(framework::AdsStyle::Banner);
}

}  // namespace

std::string StoredFileNameOf(const std::string& contentID) {
  // An empty id is answered here, without a lookup under an empty key.
  return contentID.empty() ? std::string() : Preferences().GetString(contentID);
}

TexturePtr ShownThumbnail(const std::string& contentID, TexturePtr serverPicture) {
  const std::string fileName = StoredFileNameOf(contentID);
  if (fileName.empty()) return serverPicture;
  TexturePtr saved = SaveSystem::Instance().GetStoredThumbnailTexture(fileName);
  return saved ? saved : serverPicture;
}

void ReportDownloadFailure() {
  ShowLoading(false);
  device::ShowToast(Translate("main_download_failed"));
}

void OpenPageForColoring(ColoringContentCache page, BeforeOpening beforeOpening) {
  ShowLoading(true);
  if (SaveSystem::Instance().IsSVGExists(page.id)) return JumpColoringScene(page, beforeOpening);
  const auto downloader = content::DataDownloadManager::Instance();
  if (!downloader) {
    LogError("[OpenPage] No downloader in this scene");
    return StayOnTheMainScreen();
  }
  // Copied because the lambda below moves page away and the order in which arguments are evaluated
  // is not fixed, so page.id could already have been emptied.
  const std::string id = page.id;
  downloader->SetSVGContentByID(
      id,
      [page = std::move(page), beforeOpening = std::move(beforeOpening)] {
        JumpColoringScene(page, beforeOpening);
      },
      StayOnTheMainScreen);
}

void OpenPage(const ColoringContentCache& page, const TexturePtr& shown) {
  framework::PlayButtonSound();
  const std::string fileName = StoredFileNameOf(page.id);
  if (fileName.empty()) return OpenPageForColoring(page);
  SucceedDrawScreenManager& panel = *SucceedDrawScreenManager::Instance();
  // page is captured by value because the handler runs on a later tap, when the caller's reference
  // may be gone.
  panel.RegisterEvent([page](const BeforeOpening& beforeOpening) {
    SucceedDrawScreenManager::Instance()->HideSucceedDrawPanel();
    OpenPageForColoring(page, beforeOpening);
  });
  // The false says that this is no mandala, so starting again leaves the mandala covers alone.
  panel.ShowSucceedDrawPanel(shown, page.id, fileName, false);
}

}  // namespace screens
