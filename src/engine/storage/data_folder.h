#pragma once

#include <filesystem>

#include "engine/core/startup_error.h"
#include "engine/storage/file_descriptor.h"

namespace engine {

// The data folder cannot be used. The message names the folder and the cause, for standard error.
class DataFolderError : public StartupError {
 public:
  enum class Cause { Unwritable, InUse };

  DataFolderError(const std::filesystem::path& unusable, Cause why, std::string_view reason);

  std::filesystem::path folder;
  Cause cause;
};

// This process's sole claim on the data folder. The system drops it however the process ends.
class DataFolderLock {
 public:
  // Makes the folder and clears it of unfinished writes. Throws DataFolderError when the folder cannot be
  // written to or another copy of the app is using it.
  explicit DataFolderLock(const std::filesystem::path& folder);

 private:
  FileDescriptor lock_;
};

}  // namespace engine
