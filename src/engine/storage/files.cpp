#include "engine/storage/files.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/graphics/codecs.h"
#include "engine/storage/file_descriptor.h"
#include "engine/storage/write_fault.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view unfinishedPrefix = ".unfinished-write-";

[[noreturn]] void ThrowErrno(const fs::path& path) {
  const std::error_code error(errno, std::generic_category());
  throw std::system_error(error, "Cannot write " + path.string());
}

// Some file systems cannot sync a folder, and the change is in place by now: a failure is no error.
void SyncFolder(const fs::path& path) {
  const FileDescriptor folder(path, O_RDONLY | O_DIRECTORY);
  if (folder.IsOpen()) fsync(folder.Number());
}

void MakeFolders(const fs::path& folder, Durability durability) {
  if (fs::exists(folder)) return;
  MakeFolders(folder.parent_path(), durability);
  fs::create_directory(folder);
  if (durability == Durability::OnDisk) SyncFolder(folder.parent_path());
}

bool WriteAll(const FileDescriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(file.Number(), bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) bytes.remove_prefix(count);
  }
  return true;
}

}  // namespace

StagedFile::StagedFile(fs::path path, std::string_view bytes, Durability durability)
    : path_(std::move(path)), durability_(durability) {
  static std::atomic<unsigned> serial;
  const fs::path folder = fs::absolute(path_).parent_path();
  MakeFolders(folder, durability);
  unfinished_ = folder / fmt::format("{}{}-{}", unfinishedPrefix, getpid(), ++serial);
  try {
    const FileDescriptor file(unfinished_, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    if (!file.IsOpen() || !WriteAll(file, bytes)) ThrowErrno(path_);
    WriteFault::Check(path_);
    if (durability == Durability::OnDisk && fsync(file.Number()) != 0) ThrowErrno(path_);
  } catch (...) {
    unlink(unfinished_.c_str());
    throw;
  }
}

StagedFile::~StagedFile() {
  if (!unfinished_.empty()) unlink(unfinished_.c_str());
}

void StagedFile::Commit() {
  if (rename(unfinished_.c_str(), path_.c_str()) != 0) ThrowErrno(path_);
  const fs::path folder = std::exchange(unfinished_, {}).parent_path();
  if (durability_ == Durability::OnDisk) SyncFolder(folder);
}

std::optional<std::string> ReadFile(const fs::path& path) {
  const FileDescriptor file(path, O_RDONLY);
  if (!file.IsOpen()) return std::nullopt;

  // The size is only a hint: a pipe has none.
  struct stat status {};
  fstat(file.Number(), &status);
  std::string bytes(status.st_size + 1, '\0');
  for (std::size_t filled = 0;;) {
    if (filled == bytes.size()) bytes.resize(2 * filled);
    const ssize_t count = read(file.Number(), &bytes[filled], bytes.size() - filled);
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) filled += count;
    if (count == 0) {
      bytes.resize(filled);
      return bytes;
    }
  }
}

TexturePtr ReadPicture(const fs::path& path) {
  const auto bytes = ReadFile(path);
  if (!bytes) return nullptr;
  try {
    return std::make_shared<Texture>(DecodePicture(*bytes));
  } catch (const PictureError& error) {
    LogWarning("Cannot read {}: {}", path.string(), error.what());
    return nullptr;
  }
}

void WriteFile(const fs::path& path, std::string_view bytes) { StagedFile(path, bytes).Commit(); }

void WriteCacheFile(const fs::path& path, std::string_view bytes) {
  StagedFile(path, bytes, Durability::Cached).Commit();
}

void RemoveUnfinishedWrites(const fs::path& folder) {
  std::error_code error;
  fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
  for (; !error && entry != fs::end(entry); entry.increment(error)) {
    if (entry->path().filename().native().starts_with(unfinishedPrefix)) unlink(entry->path().c_str());
  }
}

std::optional<fs::path> SetAside(const fs::path& path) {
  std::error_code error;
  fs::path aside = path.string() + ".damaged";
  for (int number = 2; fs::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged-{}", path.string(), number);
  }
  fs::rename(path, aside, error);
  if (error) return std::nullopt;
  LogWarning("{} is damaged and was set aside as {}", path.string(), aside.filename().string());
  return aside;
}

bool IsPlainFileName(std::string_view name) {
  const auto isSpecial = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
  return !name.empty() && name.size() <= NAME_MAX && name != "." && name != ".." &&
         std::ranges::none_of(name, isSpecial);
}

}  // namespace engine
