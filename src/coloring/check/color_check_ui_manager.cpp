/*
 * Shows the work just saved and lets the user put it in the album, share it or leave. Start copies
 * the latest work from the shared store, or failing that takes it from the older screens'
 * ImageSaveManager, and then wires the buttons. Saving and sharing do nothing without a picture,
 * and both finish in routines. The three ways out share isLeaving_, so only the first one asked
 * for loads a scene, and going back first sets up the shared page state for the coloring scene.
 */
#include "coloring/check/color_check_ui_manager.h"

#include "coloring/check/image_save_manager.h"
#include "coloring/check/social_info.h"
#include "coloring/screen/screen_events.h"
#include "content/storage/json_util.h"
#include "content/storage/stored_string_array.h"
#include "device/analytics.h"
#include "device/share.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "engine/screen.h"
#include "engine/storage/preferences.h"
#include "framework/app/coloring_parameters.h"
#include "framework/app/coloring_utility.h"
#include "framework/sound/coloring_sound_manager.h"
#include "framework/ui/ob_native_popup_controller.h"
#include "painting/canvas/texture_utils.h"
#include "painting/saver/texture_saver.h"

namespace coloring {

using namespace engine;
using content::ColoringCacheDataStoreManager;
using framework::ColoringParameters;

void ColorCheckUIManager::Awake() {
  SystemLanguage language{};
  // This choice only picks the text that goes with a shared picture; the album toasts ask
  // IsKoreanContent instead.
  mLanguageType = framework::ShareUtills::GETSystemLanguageType(language) ? SocialInfo::LANGUAGETYPE_KOREAN
                                                                          : SocialInfo::LANGUAGETYPE_ENGLISH;
}

void ColorCheckUIManager::Start() {
  Screen().fullScreen = true;
  willSaveData = ColoringCacheDataStoreManager::Instance().willSavedData;
  // Has to come before the picture is shown, because it may fill willSaveData and change
  // backScene.
  TakeOlderWork();
  if (HasPicture()) willSaveImage->texture = willSaveData->willExportTexture;
  saveBtn->onClick.Subscribe(*this, &ColorCheckUIManager::SaveToAlbum);
  goMainBtn->onClick.Subscribe(*this, &ColorCheckUIManager::GoMain);
  goBackBtn->onClick.Subscribe(*this, &ColorCheckUIManager::GoBack);
  goGalleryBtn->onClick.Subscribe(*this, &ColorCheckUIManager::GoGallery);
  shareBtn->onClick.Subscribe(*this, &ColorCheckUIManager::Share);
}

// Each save empties the other screens' carrier, so at most one of the two holds a picture.
void ColorCheckUIManager::TakeOlderWork() {
  if (HasPicture()) return;
  const ImageSaveManager* older = ImageSaveManager::Find();
  if (!older || !older->willExportTexture) return;
  willSaveData.emplace(older->willStoredImageName);
  willSaveData->willExportTexture = older->willExportTexture;
  // An older screen that left no name keeps the backScene already set, so back still has somewhere
  // to go.
  if (!older->savedFrom.empty()) backScene = older->savedFrom;
}

void ColorCheckUIManager::Update() {
  if (Input().WasHit(Key::Back)) GoBack();
}

TexturePtr ColorCheckUIManager::ToTexture2D(const Texture& rt) {
  return painting::TextureUtils::ToTexutre2D(rt);
}

// Every press adds another copy.
void ColorCheckUIManager::SaveToAlbum() {
  if (!HasPicture()) return;
  framework::PlayButtonSound();
  // SaveGallery gets its own copy of the picture and answers with a future, so the result is
  // reported later by ReportAlbum rather than waited for in the click.
  StartRoutine(ReportAlbum(painting::TextureSaver::SaveGallery(ToTexture2D(*willSaveData->willExportTexture),
                                                               willSaveData->willStoredColoringTextureName,
                                                               painting::TextureSaver::exportPrefix)));
}

// The future is taken by value so that it lives in the routine for as long as the wait lasts. Its
// get() may be called only once, which is why the result is read directly in the condition.
Routine ColorCheckUIManager::ReportAlbum(std::future<bool> saved) {
  co_await Ready(saved);
  const bool isKorean = IsKoreanContent();
  if (saved.get()) {
    framework::ObNativePopupController::ShowToast(isKorean ? "작품이 저장되었어요." : "Artwork saved.",
                                                  false);
  } else {
    framework::ObNativePopupController::ShowToast(
        isKorean ? "작품을 앨범에 저장하지 못했어요." : "The artwork could not be saved to the album.",
        false);
  }
}

void ColorCheckUIManager::Share() {
  if (!HasPicture()) return;
  framework::PlayButtonSound();
  device::Analytics().LogEvent("share_painting");
  StartRoutine(ShareTheExportImage());
}

// What this frame draws is done before the picture is read.
Routine ColorCheckUIManager::ShareTheExportImage() {
  co_await EndOfFrame();
  // Share checked the picture before the wait. It is still here now, since the ways out swap only
  // the texture of willSaveImage and leave willSaveData alone.
  device::Share({.attachment = device::NamedPicture{ToTexture2D(*willSaveData->willExportTexture),
                                                    willSaveData->willStoredColoringTextureName},
                 .subject = SocialInfo::SUBJECT,
                 .text = SocialInfo::TextIn(mLanguageType),
                 .link = SocialInfo::TARGETURL()});
}

void ColorCheckUIManager::GoMain() {
  // std::exchange sets the flag and returns its old value: the first call sees false and goes on,
  // a second tap or a back key in the meantime sees true and stops.
  if (std::exchange(isLeaving_, true)) return;
  framework::PlayButtonSound();
  willSaveImage->texture = defaultQuibTexture;
  Scenes().LoadAsync(ColoringParameters::MainScene);
}

void ColorCheckUIManager::GoBack() {
  if (std::exchange(isLeaving_, true)) return;
  willSaveImage->texture = defaultQuibTexture;
  // Must run before the load, so that the coloring scene finds the right page or mandala in the
  // shared state.
  ReopenThisWork();
  Scenes().Load(backScene);
}

// Loads the same scene as GoMain; what differs is panelTypeBefore, which is set to GALLERY before
// the load starts.
void ColorCheckUIManager::GoGallery() {
  if (std::exchange(isLeaving_, true)) return;
  framework::PlayButtonSound();
  willSaveImage->texture = defaultQuibTexture;
  *ColoringParameters::panelTypeBefore = framework::PanelType::GALLERY;
  Scenes().LoadAsync(ColoringParameters::MainScene);
}

// Matters only when back leads to the coloring scene. The file name decides the kind of work: a
// name in the stored mandala list is reopened as a mandala, and for another name the preferences
// hold the page's id under that file name.
void ColorCheckUIManager::ReopenThisWork() const {
  if (!willSaveData || backScene != ColoringParameters::ColoringScene) return;
  const std::string& fileName = willSaveData->willStoredColoringTextureName;
  const auto mandalas = content::StoredStringArray::Read(ColoringParameters::SavedFileNameMandalaParameter);
  if (std::ranges::find(mandalas, fileName) != mandalas.end()) {
    *ColoringParameters::isMandala = true;
    *ColoringParameters::mandalaFileName = fileName;
    return;
  }
  const std::string pageID = Preferences().GetString(fileName);
  auto& page = ColoringCacheDataStoreManager::Instance().coloringContentCache;
  // Without a recorded id there is nothing to look up, and a cached page with the same id is kept
  // rather than replaced.
  if (pageID.empty() || (page && page->id == pageID)) return;
  // When no stored page is found for the id, a cache entry built from the id alone takes its
  // place, so the cache never keeps a different page here.
  page = content::JsonUtil::GetJsonObj(pageID).value_or(content::ColoringContentCache(pageID));
}

}  // namespace coloring
