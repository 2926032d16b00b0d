/*
 * Opens the finished-picture dialog for a colored page and carries out what its buttons ask. A tap
 * loads the stored thumbnail and export, then wires four dialog buttons back to the handler that
 * was tapped. Continuing or starting again first writes the page into the shared carrier
 * `imageDataMgr` and then opens a coloring scene, so the carrier has to be filled before the scene
 * changes. Saving and sharing use the export that the last tap loaded. Closing the dialog destroys
 * it and restores the banner that the tap had hidden.
 */
#include "screens/main_older/older_page_buttons.h"

#include "coloring/check/social_info.h"
#include "coloring/older/older_names.h"
#include "content/storage/save_system.h"
#include "device/analytics.h"
#include "device/share.h"
#include "device/toasts.h"
#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/resources.h"
#include "engine/storage/translations.h"
#include "engine/ui/visual.h"
#include "framework/app/coloring_utility.h"
#include "framework/services/ad_manager.h"
#include "painting/saver/texture_saver.h"
#include "screens/main/finished_work.h"
#include "screens/main_older/main_scene_ui_manager.h"
#include "screens/main_older/older_home.h"
#include "screens/main_older/older_panels.h"
#include "screens/main_older/older_scene_names.h"

namespace screens::older {

using namespace engine;
using coloring::SocialInfo;
using content::SaveSystem;

namespace {

// Null both for an empty handle and for an object without a Button, so the wiring below can skip
// either.
Button* ButtonOf(const Handle<Object>& object) { return object ? object->Get<Button>() : nullptr; }

// Takes the future by value, which keeps it alive in the coroutine across the wait; a reference
// could dangle by then. Once it is ready, `get` returns without blocking.
Routine ReportAlbumSave(std::future<bool> saved) {
  co_await Ready(saved);
  device::ShowToast(saved.get() ? AlbumSavedText() : AlbumFailedText());
}

}  // namespace

void ImageDataHandler::Awake() {
  // The call needs a variable to fill, but the choice rests on the returned flag alone: true gives
  // Korean, false English. The result matters later, when Share picks its text.
  SystemLanguage language{};
  mLanguageType =
      framework::ShareUtills::GETSystemLanguageType(language) ? LANGUAGETYPE_KOREAN : LANGUAGETYPE_ENGLISH;
}

void ImageDataHandler::Start() {
  if (Object* ui = Scenes().Find(uiManagerName)) uiMgr = ui->Get<MainSceneUIManager>();
  if (auto* button = Owner().Get<Button>()) button->onClick.Subscribe(*this, &ImageDataHandler::clickEvent);
  // A source set beforehand wins over the search by name. If neither gives a carrier, Continue and
  // StartAgain return without doing anything.
  Object* source = paintingSource ? paintingSource.Get() : Scenes().Find(coloring::older::paintingSource);
  if (source) imageDataMgr = source->Get<content::ImageDataManager>();
}

void ImageDataHandler::SendTapEvent() const {
  // Slots 1 to 3 report their own number, so slot 2 sends "clk_recommend_2". Slot 4 reports the
  // page id under the remembered category, and only once a category has been chosen. The default
  // of -1 sends nothing.
  if (recommendIndex >= 1 && recommendIndex <= 3) {
    device::Analytics().LogEvent("home_tap", {{"type", fmt::format("clk_recommend_{}", recommendIndex)}});
    return;
  }
  const MainPanelMemorizer* memory = FindPanelMemorizer();
  if (recommendIndex == 4 && memory && !memory->categoryID.empty()) {
    device::Analytics().LogEvent("library_content", {{memory->categoryID, id}});
  }
}

void ImageDataHandler::clickEvent() {
  // A slot can hold two kinds of handler with one of them disabled. The disabled one may still be
  // subscribed to the button, and without this test both would answer the same tap.
  if (!IsEnabled()) return;
  // Sent before the dialog is looked for, so the tap counts even if no dialog opens.
  SendTapEvent();
  Object* canvas = Scenes().FindWithTag(topPanelCanvasTag);
  Object* dialog = canvas ? Resources().Instantiate(finishedDialogPath, *canvas) : nullptr;
  if (!dialog) return;
  // Hidden only after the dialog exists, because it is the closing of the dialog that brings the
  // banner back.
  framework::AdMobManager::Instance().HideBanner();
  auto* manager = dialog->Get<SucceedDialogManager>();
  if (!manager) return;
  // A missing thumbnail or export leaves its picture out, not the dialog's buttons.
  const TexturePtr picture = SaveSystem::Instance().GetStoredThumbnailTexture(fileName);
  if (!picture) LogWarning("[ImageDataHandler] No thumbnail of {}", fileName);
  if (auto* popup = dialog->Get<SucceedPopupMgr>(); popup && uiMgr) {
    popup->SetTextureToThumbnailView(
        WatermarkedThumbnail(picture, uiMgr->watermarkTexture, uiMgr->watermarkTexture_EN));
  }
  // Kept in a member because Save and Share run later, from clicks in the dialog. Each tap
  // replaces it, possibly with null, which those two test for.
  exportPicture_ = SaveSystem::Instance().GetStoredExportTexture(fileName);
  // The dialog can outlive this button, so its listeners hold a handle and test it instead of
  // keeping a bare `this`. They copy the handle and the action, since the locals here are gone by
  // the time of a click.
  const Handle<ImageDataHandler> self(this);
  const auto wire = [&](const Handle<Object>& area, void (ImageDataHandler::*action)()) {
    if (auto* button = ButtonOf(area)) {
      button->onClick.Subscribe(*manager, [self, action] {
        if (self) (self.Get()->*action)();
      });
    }
  };
  wire(manager->succeedBtnArea, &ImageDataHandler::Continue);
  wire(manager->resetBtnArea, &ImageDataHandler::StartAgain);
  wire(manager->saveBtn, &ImageDataHandler::Save);
  wire(manager->shareBtn, &ImageDataHandler::Share);
}

void ImageDataHandler::GoToPaintingSucceed() const {
  // Reads the flag in the carrier and not `isMandala`, so the carrier must be filled first.
  // Without a carrier the page scene is loaded.
  Scenes().LoadAsync(imageDataMgr && imageDataMgr->mandala ? coloring::older::mandalaScene
                                                           : coloring::older::pageScene);
}

void ImageDataHandler::Continue() {
  if (!imageDataMgr) return;
  device::Analytics().LogEvent("succeed_continue_painting");
  imageDataMgr->id = id;
  imageDataMgr->thumbnail = thumbnail;
  imageDataMgr->is_free = is_free;
  imageDataMgr->is_new = is_new;
  imageDataMgr->fileName = fileName;
  imageDataMgr->mandala = isMandala;
  // The carrier is shared, so a true left by an earlier StartAgain has to be cleared, or this
  // mandala would be handed over as one to reset.
  imageDataMgr->mandalaReset = false;
  if (isMandala) return GoToPaintingSucceed();
  // A page colored on the other screens may not have its line art here yet.
  OpenOlderPage(uiMgr.Get(), uiMgr ? uiMgr->networkMgr.Get() : nullptr, id);
}

void ImageDataHandler::StartAgain() {
  if (!imageDataMgr) return;
  device::Analytics().LogEvent("succeed_new_painting");
  // Does nothing when the folder is already there, so it can run at each restart.
  std::filesystem::create_directories(SaveSystem::OlderSVGFolder());
  // The paint layer goes; the export, the thumbnail and a mandala's line art stay.
  BeforeOpening forget = [id = id, fileName = fileName, isMandala = isMandala] {
    // Works on captured copies and not on this handler's fields, so it does not depend on the
    // button still being there when it runs.
    ForgetWork(id, fileName, isMandala);
    SaveSystem::Instance().RemoveMandalaCoverTexture(fileName);
  };
  // A mandala forgets its old work at once and loads its scene directly, with the reset flag set.
  // A page goes through OpenFreshPage instead.
  if (isMandala) {
    forget();
    imageDataMgr->fileName = fileName;
    imageDataMgr->mandala = true;
    imageDataMgr->mandalaReset = true;
    Scenes().LoadAsync(coloring::older::mandalaScene);
    return;
  }
  imageDataMgr->id = id;
  imageDataMgr->thumbnail = thumbnail;
  imageDataMgr->is_free = is_free;
  imageDataMgr->is_new = is_new;
  // The cleanup is handed over, not run: this method itself removes nothing of a page's old work.
  OpenFreshPage(uiMgr.Get(), *imageDataMgr, uiMgr ? uiMgr->networkMgr.Get() : nullptr, id, std::move(forget));
}

void ImageDataHandler::Save() {
  // With no stored export the failure is shown at once. Otherwise the save runs in the background,
  // and the routine shows the outcome when it is known.
  if (!exportPicture_) return device::ShowToast(AlbumFailedText());
  StartRoutine(ReportAlbumSave(
      painting::TextureSaver::SaveGallery(exportPicture_, fileName, painting::TextureSaver::exportPrefix)));
}

void ImageDataHandler::Share() {
  if (!exportPicture_) return device::ShowToast(Translate("share_failed"));
  // Logged after the test above, so an attempt without a picture is not counted as a share.
  device::Analytics().LogEvent("share_painting");
  device::Share({.attachment = device::NamedPicture{exportPicture_, fileName},
                 .subject = SocialInfo::SUBJECT,
                 .text = SocialInfo::TextIn(mLanguageType),
                 .link = SocialInfo::TARGETURL()});
}

void SucceedDialogManager::Start() {
  const auto close = [this] {
    framework::AdMobManager::Instance().SetAdsStyle(framework::AdsStyle::Banner);
    // Comes last, since it destroys the object that this component sits on.
    Owner().Destroy();
  };
  if (cancelBtn) cancelBtn->onClick.Subscribe(*this, close);
  // The back key closes it as its cancel button does.
  if (auto* backdrop = Owner().Get<Modal>()) backdrop->backPressed.Subscribe(*this, close);
}

void SucceedPopupMgr::SetTextureToThumbnailView(const TexturePtr& tex) {
  // A null texture leaves the picture that the view already shows.
  if (tex && thumbnailView) thumbnailView->texture = tex;
}

}  // namespace screens::older
