/*
 * Turns the text of the version file into the shared patch data, shows the update or notice alert,
 * and then loads the content list from the address in that file. ParsingPathcerDataFromText runs
 * these in that order, because the alert and the list both read the parts that StoreParts puts in
 * place. The results go to ObPatchDataContainer, where they outlive the parser. Exceptions are not
 * caught here but pass to the caller.
 */
#include "framework/services/patch/ob_patcher_data_parsor.h"

#include "device/links.h"
#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/storage/settings.h"
#include "engine/storage/translations.h"
#include "framework/app/app_settings.h"
#include "framework/services/patch/ob_patch_data_container.h"
#include "framework/services/patch/ob_patcher_local_file_manager.h"
#include "framework/services/patch/ob_patcher_module.h"
#include "framework/services/patch/patch_events.h"
#include "framework/ui/ob_native_popup_controller.h"

namespace framework {

using namespace engine;

namespace {

constexpr auto noticeTitle = "Notice";

// An entry that is not an event is left out, so that it costs only itself. The list moves out of the parsed
// file, since a server's file may hold a great many events.
ObPatchDataContainer::EventList EventsOf(Json& list) {
  // The exchange leaves an empty array in the parsed file. A value that is not an array throws
  // here, unlike a single bad element, which is only skipped below.
  Json::array_t events = std::exchange(list.get_ref<Json::array_t&>(), {});
  std::erase_if(events, [](const Json& element) {
    if (element.is_object()) return false;
    LogWarning("An event of the version file is no object but a {}, and is skipped", element.type_name());
    return true;
  });
  return std::make_shared<const std::vector<Json>>(std::move(events));
}

// Every member is required. One entry that lacks any of them throws before the new list is stored,
// so the list of an earlier read stays.
ObDLCInfo ContentOf(const Json& entry) {
  const Json& file = entry.at("data");
  return {.nID = AsInteger<int>(entry.at("album_item_id")),
          .fileSize = AsInteger<std::uint64_t>(file.at("size")),
          .contentsLanguage = AsText(entry.at("lang")),
          .checksum = AsText(file.at("checksum")),
          .downloadURL = AsText(file.at("url"))};
}

void SendUpdateButton(const char* button) { SendPatcherEvent("patcher_update", {{"button", button}}); }

}  // namespace

int AppMajorVersion(std::string_view version) {
  // Without a "." the find gives npos and substr takes the whole text, so "3" gives 3.
  return ParseInteger<int>(version.substr(0, version.find('.')));
}

int ServerMajorVersion(std::string_view version) {
  return ParseInteger<int>(version.substr(0, version.find_first_of(",.")));
}

const std::string& StoreLink() { return ObSettingAppInfomation::Instance().updateUrl; }

Routine ObPatcherDataParsor::ParsingPathcerDataFromText(std::string text) {
  if (text.empty()) {
    LogInfo("[Exception] version text is invailable");
    co_return;
  }
  // If an earlier parse threw, partsText was left empty and cannot equal this text, which is not
  // empty, so the same text is parsed again rather than taken as stored.
  if (text != *partsText) StoreParts(std::move(text));
  co_await ParsingAppInfo();
  co_await ParsingCDNList();
}

void ObPatcherDataParsor::StoreParts(std::string text) {
  // The parts are replaced one by one, so until the last is in place they come from no one text.
  partsText->clear();
  // This member belongs to one parser, while partsText is shared by the run. A new parser that
  // gets a text already stored therefore leaves its own joAppVersionFile unfilled.
  joAppVersionFile = ParseJsonObject(text);
  *ObPatchDataContainer::joAppInfo = AsObject(joAppVersionFile.at("app_info"));
  *ObPatchDataContainer::joCdnListData = AsObject(joAppVersionFile.at("listdata"));
  *ObPatchDataContainer::joEventListData = EventsOf(joAppVersionFile.at("event"));
  *ObPatchDataContainer::strAppNotice = AsText(joAppVersionFile.at("notice"));
  *ObPatchDataContainer::nAppVersion = AsInteger<int>(joAppVersionFile.at("version"));
  *partsText = std::move(text);
}

Routine ObPatcherDataParsor::ParsingAppInfo() {
  // Refers into the shared data, which another run of the step may replace during a wait, so it
  // must not be used after the co_await at the end.
  const Json& appInfo = **ObPatchDataContainer::joAppInfo;
  const std::string notice = OptionalText(appInfo, "notice");
  const bool isForced = AsInteger<long>(appInfo.at("force_update")) != 0;
  const int serverVersion = ServerMajorVersion(AsText(appInfo.at("version")));
  // Only the major numbers count. App "2.9.0" against server "3,0" compares 2 with 3 and goes on
  // to the alert, while "3.0.1" against "3,5" compares 3 with 3 and ends here.
  if (AppMajorVersion(Settings().Text("appVersion")) >= serverVersion) co_return;

  // A forced update is announced even when the notice is empty, and its one action quits the app.
  // An optional update with an empty notice is not mentioned at all.
  if (isForced) {
    ObNativePopupController::ShowPopup(noticeTitle, notice, Translate("alert_button_ok"), "",
                                       ActionForceUpdate);
  } else if (!notice.empty()) {
    ObNativePopupController::ShowPopup(
        noticeTitle, notice, Translate("alert_button_ok"), Translate("alert_button_cancel"),
        [] { SendUpdateButton("ok"); }, [] { SendUpdateButton("close"); });
  }
  co_await NextFrame();
}

void ObPatcherDataParsor::ActionForceUpdate() {
  SendUpdateButton("ok");
  device::OpenLinkOutside(StoreLink());
  Application().Quit();
}

Routine ObPatcherDataParsor::ParsingCDNList() {
  // Copied out before the first wait, since another run of the step may replace the shared data
  // meanwhile.
  const std::string url = AsText(ObPatchDataContainer::joCdnListData->value().at("url"));
  ObPatcherLocalFileManager list(
      url, ObPatcherLocalFileManager::localFolderPath() / ObPatcherLocalFileManager::cdnListFileName);
  if (co_await ObPatcherModule::GetNetworkState()) {
    co_await list.RunLocalFileUpdate();
  } else {
    list.ReadLocalFile();
  }
  co_await CreateCdnDataList(list.GetLocalFileText());
}

Routine ObPatcherDataParsor::CreateCdnDataList(std::string text) {
  const Json contentList = ParseJsonObject(text);
  std::vector<ObDLCInfo> contents;
  // The "album_list" member may be missing, which gives no contents, but a missing "data" throws.
  if (const Json* albums = FindMember(contentList.at("data"), "album_list")) {
    for (const Json& entry : AsArray(*albums)) contents.push_back(ContentOf(entry));
  }
  // An empty result does not wipe the list of an earlier read.
  if (!contents.empty()) *ObPatchDataContainer::lstDLCInfo = std::move(contents);
  co_await NextFrame();
}

}  // namespace framework
