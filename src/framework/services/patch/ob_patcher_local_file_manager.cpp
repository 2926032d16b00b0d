/*
 * Brings the text of one server file into memory, from the web or from its copy on disk, and
 * stores a good download over that copy. The caller chooses the source, and either way the text
 * ends up in localFileText. A failed download changes neither that text nor the copy.
 */
#include "framework/services/patch/ob_patcher_local_file_manager.h"

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/storage/files.h"
#include "engine/web/web.h"
#include "framework/services/app_folder.h"
#include "framework/services/json_values.h"
#include "framework/services/patch/patch_events.h"

namespace framework {

using namespace engine;

std::filesystem::path ObPatcherLocalFileManager::localFolderPath() { return AppFolder(); }

Task<bool> ObPatcherLocalFileManager::DownloadFileFromWeb() {
  Response answer = co_await Web().Get(requestURL);
  // A stray byte in one text must not cost the whole file, so what is no UTF-8 reads as U+FFFD.
  if (answer.Succeeded()) answer.body = ValidUtf8(answer.body);
  // The error set here sends an answer of the wrong kind down the same path as a network failure.
  if (answer.Succeeded() && !IsJsonObject(answer.body)) answer.error = "the answer is no JSON object";
  if (!answer.Succeeded()) {
    SendPatcherEvent("patcher_error", {{"msg", "onFileReceived:HTTPRequestCallNone"}});
    LogWarning("[Exception] Network error while request version file - {}", answer.error);
    co_return false;
  }
  localFileText = std::move(answer.body);
  co_return true;
}

Routine ObPatcherLocalFileManager::RunLocalFileUpdate() {
  if (!co_await DownloadFileFromWeb()) co_return;
  // A failed write costs only the copy for later starts. The downloaded text is already in memory,
  // so this run goes on with it.
  try {
    WriteFile(localFileInfo, localFileText);
  } catch (const std::exception& error) {
    LogError("{} was not stored: {}", localFileInfo.filename().string(), error.what());
  }
}

void ObPatcherLocalFileManager::ReadLocalFile() {
  if (auto text = ReadFile(localFileInfo)) {
    localFileText = std::move(*text);
  } else {
    LogInfo("No Error");
  }
}

}  // namespace framework
