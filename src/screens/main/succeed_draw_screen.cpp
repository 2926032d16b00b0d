/*
 * Runs the panel over a saved work. SucceedDrawScreenManager opens and closes it and holds the one
 * subscription of the tab that opened it; SuccedDrawPanelManager fills it and answers the buttons.
 * Continue and start again both raise succeedDrawEvent and differ in the BeforeOpening they pass:
 * an empty one, or one that forgets the work. A caller has to register its handler before the
 * child can tap, since the panel itself opens no page.
 */
#include "screens/main/succeed_draw_screen.h"

#include "coloring/check/social_info.h"
#include "content/storage/save_system.h"
#include "device/analytics.h"
#include "device/share.h"
#include "device/toasts.h"
#include "framework/services/ad_manager.h"
#include "framework/sound/coloring_sound_manager.h"
#include "painting/saver/texture_saver.h"
#include "screens/main/finished_work.h"

namespace screens {

using namespace engine;
using content::SaveSystem;

void SuccedDrawPanelManager::Start() {
  cancelBtn->onClick.Subscribe(*this, &SuccedDrawPanelManager::CancelAction);
  succeedBtn->onClick.Subscribe(*this, &SuccedDrawPanelManager::SucceedAction);
  resetBtn->onClick.Subscribe(*this, &SuccedDrawPanelManager::ResetAction);
  saveBtn->onClick.Subscribe(*this, &SuccedDrawPanelManager::SaveAction);
}

void SuccedDrawPanelManager::SetSucceedPaintThumbnail(const TexturePtr& thumbnail, std::string contentID,
                                                      std::string contentFileName, bool isContentMandala) {
  id = std::move(contentID);
  fileName = std::move(contentFileName);
  isMandala = isContentMandala;
  // Display, album and sharing all use this one watermarked copy; the plain thumbnail is not kept.
  thumbailTextureWithWaterMark = WatermarkedThumbnail(thumbnail, waterMarkKO, waterMarkEN);
  thumbnailView->texture = thumbailTextureWithWaterMark;
}

void SuccedDrawPanelManager::SucceedAction() {
  framework::PlayButtonSound();
  succeedDrawEvent.Raise({});
}

void SuccedDrawPanelManager::ResetAction() {
  framework::PlayButtonSound();
  device::Analytics().LogEvent("succeed_new_painting");
  // The values are copied into the callback, which may run only after a download, when the panel's
  // fields could already describe another work.
  succeedDrawEvent.Raise([id = id, fileName = fileName, isMandala = isMandala] {
    ForgetWork(id, fileName, isMandala);
    if (isMandala) SaveSystem::Instance().RemoveMandalaCoverTexture(fileName);
  });
}

void SuccedDrawPanelManager::SaveAction() {
  // Without a picture there is nothing to export, so the tap has no effect.
  if (!thumbailTextureWithWaterMark) return;
  StartRoutine(ReportAlbumSave(painting::TextureSaver::SaveGallery(thumbailTextureWithWaterMark, fileName,
                                                                   painting::TextureSaver::exportPrefix)));
}

// Only a picture that the album took is reported as saved.
Routine SuccedDrawPanelManager::ReportAlbumSave(std::future<bool> saved) {
  // A wait of zero seconds only polls, so the routine yields between checks instead of blocking.
  // saved is a by-value parameter and lives in the coroutine's frame, which keeps the captured
  // reference valid.
  co_await Until([&saved] { return saved.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
  if (saved.get()) device::ShowToast(AlbumSavedText());
}

void SuccedDrawPanelManager::ShareAction() {
  using coloring::SocialInfo;
  device::Analytics().LogEvent("share_painting");
  const int language = IsContentKorean() ? SocialInfo::LANGUAGETYPE_KOREAN : SocialInfo::LANGUAGETYPE_ENGLISH;
  device::Share({.attachment = device::NamedPicture{thumbailTextureWithWaterMark, fileName},
                 .subject = SocialInfo::SUBJECT,
                 .text = SocialInfo::TextIn(language),
                 .link = SocialInfo::TARGETURL()});
}

void SuccedDrawPanelManager::CancelAction() {
  framework::PlayButtonSound();
  // Brings back the banner that ShowSucceedDrawPanel hid.
  framework::AdMobManager::Instance().SetAdsStyle(framework::AdsStyle::Banner);
  SucceedDrawScreenManager::Instance()->HideSucceedDrawPanel();
}

void SucceedDrawScreenManager::Awake() {
  // The first one to wake keeps the place; a later one does not replace it while the handle is
  // set.
  if (!instance) instance = this;
  panel->SetActive(false);
}

void SucceedDrawScreenManager::RegisterEvent(std::function<void(const BeforeOpening&)> handler) {
  // There is one slot for the subscription, so assigning it lets go of the previous caller's.
  succeedDrawEvent = succeedDrawPanelManager->succeedDrawEvent.Subscribe(std::move(handler));
}

void SucceedDrawScreenManager::ShowSucceedDrawPanel(const TexturePtr& thumbnail, std::string contentID,
                                                    std::string contentFileName, bool isContentMandala) {
  framework::AdMobManager::Instance().HideBanner();
  panel->SetActive(true);
  succeedDrawPanelManager->SetSucceedPaintThumbnail(thumbnail, std::move(contentID),
                                                    std::move(contentFileName), isContentMandala);
}

void SucceedDrawScreenManager::HideSucceedDrawPanel() {
  // Releasing the subscription keeps a handler from outliving the opening it was registered for.
  succeedDrawEvent = {};
  panel->SetActive(false);
}

}  // namespace screens
