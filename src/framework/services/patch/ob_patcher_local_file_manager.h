#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/routine.h"

namespace framework {

// Keeps one of the patch step's server files in the app's folder, so that a start without a network can
// still read the copy of the last good download.
class ObPatcherLocalFileManager {
 public:
  static constexpr auto versionFileName = "version_data.json";
  static constexpr auto cdnListFileName = "list_data.json";

  [[nodiscard]] static std::filesystem::path localFolderPath();

  ObPatcherLocalFileManager(std::string url, std::filesystem::path localFile)
      : requestURL(std::move(url)), localFileInfo(std::move(localFile)) {}

  // Downloads and, when the answer is a JSON object, stores it over the local copy. Anything else, such as
  // the sign-in page of a hotel's network, counts as a failed download and leaves the copy as it is.
  engine::Routine RunLocalFileUpdate();
  // True when the text is now the downloaded one.
  engine::Task<bool> DownloadFileFromWeb();
  // A missing file leaves the text as it is.
  void ReadLocalFile();
  [[nodiscard]] const std::string& GetLocalFileText() const { return localFileText; }

  std::string requestURL;
  std::filesystem::path localFileInfo;
  std::string localFileText;
};

}  // namespace framework
