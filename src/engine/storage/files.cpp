#include "engine/storage/files.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <map>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/graphics/codecs.h"
#include "engine/storage/file_descriptor.h"
#include "engine/storage/write_fault.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view unfinishedPrefix = ".unfinished-write-";
constexpr std::string_view commitPrefix = ".commit-";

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

// The staged files that a failed commit left for the next start to put in place, by the file that each is
// to become. A later write of that file makes its staged one stale, and it goes, lest the next start put the
// older bytes back.
class LeftForNextStart {
 public:
  void Leave(const fs::path& path, const fs::path& unfinished) {
    const std::scoped_lock lock(mutex_);
    if (const auto earlier = staged_.find(path); earlier != staged_.end()) unlink(earlier->second.c_str());
    staged_[path] = unfinished;
  }
  void Replaced(const fs::path& path) {
    const std::scoped_lock lock(mutex_);
    if (const auto earlier = staged_.find(path); earlier != staged_.end()) {
      unlink(earlier->second.c_str());
      staged_.erase(earlier);
    }
  }
  void Clear() {
    const std::scoped_lock lock(mutex_);
    staged_.clear();
  }

 private:
  std::mutex mutex_;
  std::map<fs::path, fs::path> staged_;
};

LeftForNextStart& LeftStaged() {
  static LeftForNextStart left;
  return left;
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
  LeftStaged().Replaced(fs::absolute(path_));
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

namespace {

template <class Decode>
TexturePtr ReadPictureWith(const fs::path& path, Decode decode) {
  const auto bytes = ReadFile(path);
  if (!bytes) return nullptr;
  try {
    return std::make_shared<Texture>(decode(*bytes));
  } catch (const PictureError& error) {
    LogWarning("Cannot read {}: {}", path.string(), error.what());
    return nullptr;
  }
}

}  // namespace

TexturePtr ReadPicture(const fs::path& path) {
  return ReadPictureWith(path, [](std::string_view bytes) { return DecodePicture(bytes); });
}

TexturePtr ReadPicture(const fs::path& path, IVec2 largest) {
  return ReadPictureWith(path, [largest](std::string_view bytes) { return DecodePicture(bytes, largest); });
}

void WriteFile(const fs::path& path, std::string_view bytes) { StagedFile(path, bytes).Commit(); }

void WriteCacheFile(const fs::path& path, std::string_view bytes) {
  StagedFile(path, bytes, Durability::Cached).Commit();
}

void CommitTogether(std::span<StagedFile* const> files, const fs::path& folder) {
  static std::atomic<unsigned> serial;
  const fs::path base = fs::absolute(folder);
  std::string lines;
  for (const StagedFile* file : files) {
    lines += fmt::format("{}\t{}\n", file->unfinished_.lexically_relative(base).string(),
                         fs::absolute(file->path_).lexically_relative(base).string());
  }
  const fs::path note = base / fmt::format("{}{}-{}", commitPrefix, getpid(), ++serial);
  WriteFile(note, lines);
  for (auto file = files.begin(); file != files.end(); ++file) {
    try {
      (*file)->Commit();
    } catch (const std::system_error&) {
      // The note names them, and the next start puts them in place.
      for (; file != files.end(); ++file) {
        LeftStaged().Leave(fs::absolute((*file)->path_), std::exchange((*file)->unfinished_, {}));
      }
      throw;
    }
  }
  unlink(note.c_str());
}

namespace {

// Whether a line of a note names a write beside its place, inside the folder: a damaged note moves nothing
// else.
bool IsNoted(const fs::path& unfinished, const fs::path& path) {
  const auto inside = [](const fs::path& name) {
    return name.is_relative() && !name.empty() && *name.begin() != ".." && name.filename() != "..";
  };
  return inside(unfinished) && inside(path) && unfinished.parent_path() == path.parent_path() &&
         unfinished.filename().native().starts_with(unfinishedPrefix);
}

// Puts in place each file of a killed commit that is still waiting beside its place.
void FinishCommit(const fs::path& folder, const fs::path& note) {
  const std::string lines = ReadFile(note).value_or("");
  std::string_view text = lines;
  while (!text.empty()) {
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(text.size(), line.size() + 1));
    const std::size_t tab = line.find('\t');
    if (tab == line.npos) continue;
    const fs::path unfinished = fs::path(line.substr(0, tab)).lexically_normal();
    const fs::path path = fs::path(line.substr(tab + 1)).lexically_normal();
    if (!IsNoted(unfinished, path)) continue;
    if (rename((folder / unfinished).c_str(), (folder / path).c_str()) == 0)
      SyncFolder((folder / path).parent_path());
  }
  unlink(note.c_str());
  LogWarning("A commit that was cut short is finished: {}", note.filename().string());
}

}  // namespace

void RemoveUnfinishedWrites(const fs::path& folder) {
  LeftStaged().Clear();
  std::error_code error;
  std::vector<fs::path> notes;
  for (fs::directory_iterator entry(folder, error); !error && entry != fs::end(entry);
       entry.increment(error)) {
    if (entry->path().filename().native().starts_with(commitPrefix)) notes.push_back(entry->path());
  }
  for (const fs::path& note : notes) FinishCommit(folder, note);
  error.clear();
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
