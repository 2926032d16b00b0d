#include "engine/storage/data_folder.h"

#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>

#include "engine/core/startup_error.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

[[noreturn]] void Refuse(const std::filesystem::path& folder, std::string_view reason) {
  throw StartupError(fmt::format("Cannot use the data folder {}: {}", folder.string(), reason));
}

const std::filesystem::path& Made(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) Refuse(folder, error.message());
  return folder;
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
    : lock_(Made(folder) / ".lock", O_RDWR | O_CREAT) {
  if (!lock_.IsOpen() || access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
    Refuse(folder, std::strerror(errno));
  if (flock(lock_.Number(), LOCK_EX | LOCK_NB) != 0) {
    Refuse(folder,
           errno == EWOULDBLOCK ? "another copy of the app is already running on it" : std::strerror(errno));
  }
  RemoveUnfinishedWrites(folder);
}

}  // namespace engine
