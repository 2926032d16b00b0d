/*
 * Claims the data folder through a lock on a file inside it and turns each obstacle it meets into
 * a DataFolderError. The lock lasts as long as the descriptor that DataFolderLock holds.
 */
#include "engine/storage/data_folder.h"

#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>

#include "engine/storage/files.h"

namespace engine {
namespace {

using Cause = DataFolderError::Cause;

[[noreturn]] void Refuse(const std::filesystem::path& folder, std::string_view reason,
                         Cause cause = Cause::Unwritable) {
  throw DataFolderError(folder, cause, reason);
}

const std::filesystem::path& Made(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) Refuse(folder, error.message());
  return folder;
}

}  // namespace

DataFolderError::DataFolderError(const std::filesystem::path& unusable, Cause why, std::string_view reason)
    : StartupError(fmt::format("Cannot use the data folder {}: {}", unusable.string(), reason)),
      folder(unusable),
      cause(why) {}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
    : lock_(Made(folder) / ".lock", O_RDWR | O_CREAT) {
  // `access` is not called after a failed open, so errno still tells of the open.
  if (!lock_.IsOpen() || access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
    Refuse(folder, std::strerror(errno));
  // Fails at once with EWOULDBLOCK instead of waiting for the other holder.
  if (flock(lock_.Number(), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK)
      Refuse(folder, "another copy of the app is already running on it", Cause::InUse);
    Refuse(folder, std::strerror(errno));
  }
  // Only under the lock, since another copy's writes in progress look just like abandoned ones.
  RemoveUnfinishedWrites(folder);
}

}  // namespace engine
