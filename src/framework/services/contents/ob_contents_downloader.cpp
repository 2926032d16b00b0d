/*
 * Fetches the listed contents for one language and stores each as a file with a marker that
 * records its checksum. The Run methods choose the language and start a routine, whose handle in
 * corTotallyDownload tells whether a download is under way. Each entry then passes the network,
 * storage and name checks before it is requested, and a worker writes the answer to the folder.
 * Failures do not reach the caller as exceptions: a missing network or too little storage leaves a
 * text in strDownloadFaildReason, the others a log line.
 */
#include "framework/services/contents/ob_contents_downloader.h"

#include <algorithm>

#include "engine/core/ascii.h"
#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "engine/storage/files.h"
#include "engine/storage/translations.h"
#include "engine/web/web.h"
#include "framework/app/language.h"
#include "framework/app/ob_application.h"
#include "framework/services/app_folder.h"
#include "framework/services/patch/ob_patcher_module.h"

namespace framework {

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The last "."-separated part of the address, with its dot.
std::string ExtensionOf(const std::string& url) { return "." + url.substr(url.rfind('.') + 1); }

// The stem that an entry's file and marker share: entry 12 with the language "EN" gives "12_EN".
std::string Origin(const ObDLCInfo& entry) { return fmt::format("{}_{}", entry.nID, entry.contentsLanguage); }

// Splits at every underscore and keeps empty pieces: "12_EN_3fa9_.bin" gives "12", "EN", "3fa9"
// and ".bin". The views point into the text behind `name`, which must outlive them.
std::vector<std::string_view> Parts(std::string_view name) {
  std::vector<std::string_view> parts;
  for (std::size_t end = 0; end != name.npos; name.remove_prefix(end + 1)) {
    end = name.find('_');
    parts.push_back(name.substr(0, end));
    if (end == name.npos) break;
  }
  return parts;
}

// For clean-up, where a file that is missing or cannot be removed must not raise a second error.
void RemoveQuietly(const fs::path& path) {
  std::error_code ignored;
  fs::remove(path, ignored);
}

std::string MarkerName(const std::string& origin, const std::string& checksum) {
  return fmt::format("{}_{}_{}", origin, checksum, ObContentsDownloader::downloadCheckSumFileFormat);
}

// The file comes first, so that a marker never stands beside a file that was not written whole.
std::future<void> WritePair(fs::path content, fs::path marker, std::string bytes) {
  // The task owns its paths and bytes, so it needs none of the caller's variables while it runs on
  // a worker.
  return Workers().Run([content = std::move(content), marker = std::move(marker), bytes = std::move(bytes)] {
    WriteFile(content, bytes);
    WriteFile(marker, "");
  });
}

}  // namespace

void ObContentsDownloader::Awake() {
  SceneSingleton::Awake();
  SettingDownloadInfo(*ObPatchDataContainer::lstDLCInfo, AppFolder());
}

void ObContentsDownloader::SettingDownloadInfo(std::optional<std::vector<ObDLCInfo>> contents,
                                               const fs::path& downPath) {
  lstContents = std::move(contents);
  *downloadPath_ = downPath / downloadFolderName;
  std::error_code error;
  // A folder that already exists is no error.
  fs::create_directories(downloadPath(), error);
  if (error) LogError("The download folder cannot be made: {}", error.message());
  ListExistingFiles();
}

void ObContentsDownloader::ListExistingFiles() {
  lstExistsFileNames.clear();
  std::error_code error;
  // Because an error code is passed, a folder that cannot be opened gives an empty list instead of
  // an exception.
  for (const auto& file : fs::directory_iterator(downloadPath(), error)) {
    lstExistsFileNames.push_back(file.path().filename().string());
  }
}

void ObContentsDownloader::RunDownloadContents(SystemLanguage contentsLanguage) {
  if (!lstContents || lstContents->empty()) {
    LogInfo("Empty download list");
    return;
  }
  SetDownloadLanguage(contentsLanguage);
  RefreshFromPatchData();
  corTotallyDownload = StartRoutine(Finish(DownloadAll()));
}

void ObContentsDownloader::RunDownloadContents(SystemLanguage contentsLanguage, int nContentsID) {
  SetDownloadLanguage(contentsLanguage);
  RefreshFromPatchData();
  // An ID that the list lacks in this language starts nothing. Find's pointer leads into
  // lstContents, but DownloadOne takes the entry by value, so replacing the list later does not
  // disturb the download.
  if (const ObDLCInfo* entry = Find(nContentsID))
    corTotallyDownload = StartRoutine(Finish(DownloadOne(*entry)));
}

Routine ObContentsDownloader::RunDownloadContetnsAsync(SystemLanguage contentsLanguage) {
  SetDownloadLanguage(contentsLanguage);
  RefreshFromPatchData();
  corTotallyDownload = StartRoutine(DownloadAll());
  // The caller's routine waits here, so the handle is cleared below and the download needs no
  // wrapping in Finish.
  co_await Finished(corTotallyDownload);
  corTotallyDownload = {};
}

Routine ObContentsDownloader::RunDownloadContetnsAsync(SystemLanguage contentsLanguage, int nContentsID) {
  SetDownloadLanguage(contentsLanguage);
  if (const ObDLCInfo* entry = Find(nContentsID)) {
    corTotallyDownload = StartRoutine(DownloadOne(*entry));
    co_await Finished(corTotallyDownload);
  }
  corTotallyDownload = {};
}

Routine ObContentsDownloader::Finish(Routine download) {
  co_await download;
  corTotallyDownload = {};
}

Routine ObContentsDownloader::DownloadAll() {
  // A copy, since the list may be replaced while the files come.
  const std::vector<ObDLCInfo> contents = lstContents.value_or(std::vector<ObDLCInfo>());
  for (const ObDLCInfo& entry : contents) {
    // SetDownloadLanguage stores the code in capitals and the comparison is exact, so an entry
    // marked "en" would not match "EN".
    if (entry.contentsLanguage != downloadLang) continue;
    downloadFileFormat = ExtensionOf(entry.downloadURL);
    co_await DownloadOne(entry);
  }
}

Routine ObContentsDownloader::DownloadOne(ObDLCInfo entry) {
  if (!co_await ObPatcherModule::GetNetworkState()) {
    strDownloadFaildReason = Translate("network_not_connected");
    co_return;
  }
  // This also clears the reason left by an earlier attempt, so a download that fails after this
  // point for anything but storage leaves the reason empty.
  if (!IsEnvironmentReady(entry)) co_return;
  downloadFileFormat = ExtensionOf(entry.downloadURL);
  const auto names = NamesOf(entry);
  if (!names) co_return;

  // The answer is held in memory until it is written, so the size that the list claims cannot raise the
  // usual limit.
  WebRequest request = Web().Send({.url = entry.downloadURL});
  while (!request.IsDone()) {
    // The value is passed on once a frame and only while the request runs, so a listener cannot
    // count on a last call with the full value.
    if (onChangeProgressValue) onChangeProgressValue(request.Progress());
    co_await NextFrame();
  }
  Response answer = request.TakeResponse();
  // Nothing has been written yet, so a failed request leaves the folder as it was.
  if (!answer.Succeeded()) {
    LogWarning("[Error]Download error :{}", answer.error);
    co_await NextFrame();
    co_return;
  }

  const fs::path content = downloadPath() / names->content;
  const fs::path marker = downloadPath() / names->marker;
  auto written = WritePair(content, marker, std::move(answer.body));
  // Waiting here keeps the frames running while the worker writes. The get() below then rethrows
  // whatever the writing threw.
  co_await Ready(written);
  try {
    written.get();
  } catch (const std::exception& error) {
    LogError("{} was not stored: {}", names->content, error.what());
    // Both names are cleared, so that a partly written file does not stay behind looking like a
    // stored one.
    RemoveQuietly(content);
    RemoveQuietly(marker);
  }
  co_await NextFrame();
}

bool ObContentsDownloader::IsEnvironmentReady(const ObDLCInfo& entry) {
  strDownloadFaildReason.clear();
  // The list's size is capped before the cast, so that a huge claim cannot turn negative: the
  // largest 64-bit value becomes about 4.6e18, which simply counts as too much to store.
  const auto fileSize = static_cast<std::int64_t>(std::min<std::uint64_t>(entry.fileSize, INT64_MAX / 2));
  if (!ObApplication::Instance().application->CheckAvailableStorageSpace(fileSize)) {
    strDownloadFaildReason = Translate("external_storage_exceed_for_download");
    return false;
  }
  return true;
}

std::optional<ObContentsDownloader::FileNames> ObContentsDownloader::NamesOf(const ObDLCInfo& entry) {
  const std::string origin = Origin(entry);
  // Language, checksum and extension come from the list and could hold a path separator. An
  // address whose last dot stands before a slash, for instance, yields an extension with a slash
  // in it. Both names are therefore tested before a path is built from them.
  FileNames names{.content = origin + ExtensionOf(entry.downloadURL),
                  .marker = MarkerName(origin, entry.checksum)};
  if (IsPlainFileName(names.content) && IsPlainFileName(names.marker)) return names;
  LogWarning("The content {} is skipped: its names would leave the download folder", entry.nID);
  return std::nullopt;
}

// Take 12_EN.mp4 with the marker 12_EN_3fa9_.bin. If the list says "3fa9", the answer is false; if
// it says "77b0", both files are removed and the answer is true. An entry that the list does not
// have gives false, as there is nothing to fetch.
bool ObContentsDownloader::IsDownloadRequestFile(int nContentsID, SystemLanguage contentsLanguage) {
  SetDownloadLanguage(contentsLanguage);
  ListExistingFiles();
  for (const ObDLCInfo& entry : lstContents.value_or(std::vector<ObDLCInfo>())) {
    if (entry.nID != nContentsID || entry.contentsLanguage != downloadLang) continue;
    // A file that was refused for its names was never stored, so it is not on this device.
    const auto names = NamesOf(entry);
    if (!names) return true;
    downloadFileFormat = ExtensionOf(entry.downloadURL);
    const std::string origin = Origin(entry);
    const std::string oldCheckSum = CheckSumOfExistingMarker(origin);
    std::error_code error;
    const fs::path content = downloadPath() / names->content;
    // For a missing file file_size returns the largest possible number, not 0, so the error has to
    // be tested as well, and after the call.
    const bool hasContent = fs::file_size(content, error) > 0 && !error;
    if (hasContent && IsVaildFile(oldCheckSum, entry.checksum)) continue;
    // Without a marker the old checksum is unknown, and a file standing alone is left in place.
    if (!oldCheckSum.empty()) {
      RemoveQuietly(downloadPath() / MarkerName(origin, oldCheckSum));
      RemoveQuietly(content);
    }
    return true;
  }
  return false;
}

// Reads the checksum back out of a marker's name: for "12_EN" the marker "12_EN_3fa9_.bin" gives
// "3fa9". The result is empty if no marker is found. It searches the names gathered by
// ListExistingFiles, so that must have run since the folder last changed.
std::string ObContentsDownloader::CheckSumOfExistingMarker(const std::string& origin) const {
  const std::string prefix = origin + "_";
  const std::string_view id = Parts(origin).front();
  for (const std::string& name : lstExistsFileNames) {
    const auto parts = Parts(name);
    if (name.starts_with(prefix) && name.ends_with(downloadCheckSumFileFormat) && parts.front() == id &&
        parts.size() > 2)
      return std::string(parts[2]);
  }
  return "";
}

void ObContentsDownloader::SetDownloadLanguage(SystemLanguage language) {
  downloadLang = AsciiUppered(LanguageCode::GetCode(language));
}

void ObContentsDownloader::RefreshFromPatchData() {
  SettingDownloadInfo(*ObPatchDataContainer::lstDLCInfo, AppFolder());
}

// Null without a list or a match. The pointer leads into lstContents and is valid only until the
// list is replaced.
const ObDLCInfo* ObContentsDownloader::Find(int nContentsID) const {
  if (!lstContents) return nullptr;
  const auto found = std::ranges::find_if(*lstContents, [&](const ObDLCInfo& entry) {
    return entry.nID == nContentsID && entry.contentsLanguage == downloadLang;
  });
  return found == lstContents->end() ? nullptr : &*found;
}

}  // namespace framework
