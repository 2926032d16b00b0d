/*
 * Runs the sample panel that downloads contents, and opens the account popup. A press starts the
 * Download routine, which prepares the patch data if need be, hooks the bar to the shared
 * downloader, waits for the run and then shows its outcome. The downloader holds a single progress
 * callback, which the panel sets for the run and clears after it.
 */
#include "screens/framework/framework_samples.h"

#include "engine/scene/scene_manager.h"
#include "engine/storage/resources.h"
#include "engine/storage/translations.h"
#include "framework/app/language.h"
#include "framework/services/account/ob_kov_info_popup.h"
#include "framework/services/contents/ob_contents_downloader.h"
#include "framework/services/patch/ob_patcher_module.h"
#include "framework/ui/ob_native_popup_controller.h"

namespace screens {

using namespace engine;
using framework::ObContentsDownloader;

namespace {

// The ids keep the order of the content list; entries of other languages are left out.
std::vector<int> IdsIn(const std::vector<framework::ObDLCInfo>& contents, const std::string& language) {
  std::vector<int> ids;
  for (const auto& entry : contents) {
    if (entry.contentsLanguage == language) ids.push_back(entry.nID);
  }
  return ids;
}

}  // namespace

void OpenAccountPopup() {
  Object* popup = Resources().Instantiate(framework::ObKOVInfoPopup::path, Scenes().Current());
  // Nothing happens if the template gives no object, but one that comes must have a child "popup"
  // with the component.
  if (popup) popup->Find("popup")->Require<framework::ObKOVInfoPopup>().SettingPopupInfo();
}

void ContentsDownloadPanel::Awake() {
  ShowProgress(0);
  statusText->text = Translate("framework_download_ready");
  downloadButton->onClick.Subscribe(*this, [this] {
    if (!ObContentsDownloader::Instance().IsDownloading()) StartRoutine(Download());
  });
}

void ContentsDownloadPanel::OnDestroy() {
  if (ObContentsDownloader::Instance().onChangeProgressValue)
    ObContentsDownloader::Instance().onChangeProgressValue = {};
}

Routine ContentsDownloadPanel::Download() {
  statusText->text = Translate("framework_download_running");
  // A scene opened on its own comes before any patch step.
  if (!framework::ObPatchDataContainer::isValidPatchData())
    co_await framework::ObPatcherModule::ObPatchInit();
  ObContentsDownloader& downloader = ObContentsDownloader::Instance();
  // Hooked up before the run starts, so that its first reports reach the bar.
  downloader.onChangeProgressValue = ProgressShownOn(*this);
  co_await downloader.RunDownloadContetnsAsync(framework::ObLanguageManager::ContentsLanguage());
  downloader.onChangeProgressValue = {};
  ShowProgress(1);
  ShowOutcome();
}

// The callback holds a handle and not a plain pointer, so a report that comes after the panel is
// gone is dropped.
ObContentsDownloader::OnChangeProgressValue ContentsDownloadPanel::ProgressShownOn(
    Handle<ContentsDownloadPanel> panel) {
  return [panel](float progress) {
    if (panel) panel->ShowProgress(progress);
  };
}

// The fill's right anchor is a share of its parent's width: 0.25 puts its right edge at a quarter.
void ContentsDownloadPanel::ShowProgress(float progress) { progressFill->transform.anchorMax.x = progress; }

void ContentsDownloadPanel::ShowOutcome() {
  ObContentsDownloader& downloader = ObContentsDownloader::Instance();
  // Download has just filled the bar, so a failure empties it again and shows the reason in place
  // of the counts.
  if (!downloader.GetDownloadFaildReason().empty()) {
    ShowProgress(0);
    statusText->text = framework::WithLineBreaks(downloader.GetDownloadFaildReason());
    return;
  }
  // Without a content list the ids are empty and the line counts 0 of 0.
  const auto ids =
      IdsIn(downloader.lstContents.value_or(std::vector<framework::ObDLCInfo>()), downloader.downloadLang);
  const auto isHere = [&](int id) {
    return !downloader.IsDownloadRequestFile(id, framework::ObLanguageManager::ContentsLanguage());
  };
  // A file is here if it need not be requested any more: of 5 ids with 2 still to request, the
  // line gets 3 and 5.
  const auto here = std::ranges::count_if(ids, isHere);
  // The format comes from the translations at run time, so the compiler cannot check it; each
  // translation must fit these two arguments, in this order.
  statusText->text = fmt::format(fmt::runtime(Translate("framework_download_done")), here, ids.size());
}

}  // namespace screens
