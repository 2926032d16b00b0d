#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/locale.h"
#include "framework/app/scene_singleton.h"
#include "framework/services/patch/ob_patch_data_container.h"

namespace framework {

// Downloads the files of the patch step's content list into the folder "dlc" of the app's folder, one
// language at a time. Beside each file it leaves an empty marker whose name holds the list's checksum, so
// that a later run can tell whether the file is outdated:
//
//   12_EN.mp4         the file of entry 12 in English
//   12_EN_3fa9_.bin   its marker, for the checksum "3fa9"
//
// An entry whose names would not stay inside the folder is skipped.
class ObContentsDownloader final : public SceneSingleton<ObContentsDownloader> {
 public:
  static constexpr auto fullName = "ObContentsDownloader";
  static constexpr auto downloadFolderName = "dlc";
  static constexpr auto downloadCheckSumFileFormat = ".bin";

  using OnChangeProgressValue = std::function<void(float progress)>;

  // The folder "dlc" that SettingDownloadInfo chose.
  [[nodiscard]] static const std::filesystem::path& downloadPath() { return *downloadPath_; }

  void Awake() override;

  void SettingDownloadInfo(std::optional<std::vector<ObDLCInfo>> contents,
                           const std::filesystem::path& downPath);

  // Each downloads again whatever it is given; ask IsDownloadRequestFile first to skip what is up to date.
  void RunDownloadContents(engine::SystemLanguage contentsLanguage);
  void RunDownloadContents(engine::SystemLanguage contentsLanguage, int nContentsID);
  engine::Routine RunDownloadContetnsAsync(engine::SystemLanguage contentsLanguage);
  engine::Routine RunDownloadContetnsAsync(engine::SystemLanguage contentsLanguage, int nContentsID);

  // Whether the file is missing, empty, of another checksum than the list's or refused for its names, judged
  // from the folder as it is now. An outdated file is removed along with its marker.
  [[nodiscard]] bool IsDownloadRequestFile(int nContentsID, engine::SystemLanguage contentsLanguage);
  [[nodiscard]] const std::string& GetDownloadFaildReason() const { return strDownloadFaildReason; }
  [[nodiscard]] static bool IsVaildFile(const std::string& sourceCheckSum,
                                        const std::string& destinationCheckSum) {
    return sourceCheckSum == destinationCheckSum;
  }
  // Whether a download is under way.
  [[nodiscard]] bool IsDownloading() const { return corTotallyDownload.IsRunning(); }

  std::optional<std::vector<ObDLCInfo>> lstContents;
  std::vector<std::string> lstExistsFileNames;
  engine::RoutineHandle corTotallyDownload;
  std::string strDownloadFaildReason;
  std::string downloadLang;
  std::string downloadFileFormat = ".mp4";
  OnChangeProgressValue onChangeProgressValue;

 private:
  struct FileNames {
    std::string content;
    std::string marker;
  };

  engine::Routine DownloadAll();
  engine::Routine DownloadOne(ObDLCInfo entry);
  engine::Routine Finish(engine::Routine download);
  void SetDownloadLanguage(engine::SystemLanguage language);
  void RefreshFromPatchData();
  [[nodiscard]] const ObDLCInfo* Find(int nContentsID) const;
  [[nodiscard]] bool IsEnvironmentReady(const ObDLCInfo& entry);
  // None, with a log line, for names that would leave the folder.
  [[nodiscard]] std::optional<FileNames> NamesOf(const ObDLCInfo& entry);
  [[nodiscard]] std::string CheckSumOfExistingMarker(const std::string& origin) const;
  void ListExistingFiles();

  static inline engine::RunState<std::filesystem::path> downloadPath_;
};

}  // namespace framework
