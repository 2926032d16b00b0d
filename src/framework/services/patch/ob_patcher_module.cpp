/*
 * Runs the patch step from the network check to the parsed data. RunPatch puts the version file's
 * text into strVersionFileText, from the server when the host lookup succeeds and from the local
 * copy otherwise, and ObPatchInit then gives that text to a parser. With neither a network nor a
 * copy, the user gets an alert whose button quits the app.
 */
#include "framework/services/patch/ob_patcher_module.h"

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/storage/settings.h"
#include "engine/storage/translations.h"
#include "engine/web/url.h"
#include "engine/web/web.h"
#include "framework/app/app_settings.h"
#include "framework/services/patch/ob_patcher_data_parsor.h"
#include "framework/services/patch/ob_patcher_local_file_manager.h"
#include "framework/services/patch/patch_events.h"
#include "framework/ui/ob_native_popup_controller.h"

namespace framework {

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The title scene and the main screen's popup driver both run the patch step, and one alert is enough.
void TellThatNothingCanBeRead() {
  static RunState<bool> hasTold;
  // The exchange sets the flag and returns its old value, so the first call of a run goes on and
  // later ones return.
  if (std::exchange(*hasTold, true)) return;
  SendPatcherEvent("patcher_error", {{"msg", "first_connection_failed"}});
  ObNativePopupController::ShowPopup("", Translate("fatal_failed_to_connect_to_server"),
                                     Translate("alert_button_ok"), "", [] { Application().Quit(); });
}

// The setting may name a port, as the content host may; a lookup asks for the host alone.
std::string CheckHost() {
  std::string setting = Settings().Text("networkCheckHost");
  // The scheme is added only so that the text parses as a URL: "host:8443" then gives "host". A
  // text that does not parse, or has no host, is used as it stands.
  const auto url = Url::Parse("https://" + setting);
  return url && !url->host.empty() ? url->host : setting;
}

}  // namespace

Routine ObPatcherModule::ObPatchInit() {
  co_await RunPatch();
  ObPatcherDataParsor parser;
  // Unreadable content ends only the parsing. The caller of ObPatchInit goes on with whatever the
  // container holds by then.
  try {
    co_await parser.ParsingPathcerDataFromText(*strVersionFileText);
  } catch (const std::exception& error) {
    LogError("The version file or the content list cannot be read: {}", error.what());
  }
}

Routine ObPatcherModule::RunPatch() {
  const fs::path folder = ObPatcherLocalFileManager::localFolderPath();
  // A folder that cannot be made does not end the step, since a download can still be used from
  // memory.
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  const fs::path versionFile = folder / ObPatcherLocalFileManager::versionFileName;
  ObPatcherLocalFileManager manager(ObSettingAppInfomation::GetPatcherUrl(), versionFile);

  // The alert does not stop the step. Unless the network has come back by the next check, the text
  // stays empty, and the parser returns early on an empty text.
  if (!co_await CheckVersionFileWhenFirstOpen(versionFile)) TellThatNothingCanBeRead();
  if (co_await GetNetworkState()) {
    co_await manager.RunLocalFileUpdate();
  } else {
    manager.ReadLocalFile();
  }
  *strVersionFileText = std::move(manager.localFileText);
}

Task<bool> ObPatcherModule::CheckVersionFileWhenFirstOpen(fs::path versionFile) {
  const bool isOnline = co_await GetNetworkState();
  std::error_code ignored;
  // With the error_code form, a check that fails counts as a missing file instead of throwing.
  co_return isOnline || fs::exists(versionFile, ignored);
}

Task<bool> ObPatcherModule::GetNetworkState() { return Web().LookUp(CheckHost()); }

bool ObPatcherModule::IsEnableInternet() { return Web().Resolves(CheckHost()); }

}  // namespace framework
