#pragma once

#include <filesystem>

#include "engine/storage/file_descriptor.h"

namespace engine {

// This process's sole claim on the data folder. The system drops it however the process ends.
class DataFolderLock {
 public:
  // Makes the folder and clears it of unfinished writes. Throws StartupError when the folder cannot be
  // written to or another copy of the app is using it.
  explicit DataFolderLock(const std::filesystem::path& folder);

 private:
  FileDescriptor lock_;
};

}  // namespace engine
