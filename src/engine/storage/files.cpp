/*
 * Replaces a file by writing the new bytes beside it and renaming them into its place.
 * CommitTogether does this for several files: it keeps the old ones under second names to undo a
 * failure, and writes a note of the renames for the case of a kill. RemoveUnfinishedWrites later
 * acts on such notes and sweeps up the leftovers, which it knows by their name prefixes.
 */
#include "engine/storage/files.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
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

// RemoveUnfinishedWrites finds leftovers by these prefixes alone, so files left under a former
// prefix would stay for good.
constexpr std::string_view unfinishedPrefix = ".unfinished-write-";
constexpr std::string_view commitPrefix = ".commit-";
constexpr std::string_view replacedPrefix = ".replaced-";

[[noreturn]] void ThrowErrno(const fs::path& path) {
  // Copied first, because building the message may change errno.
  const std::error_code error(errno, std::generic_category());
  throw std::system_error(error, "Cannot write " + path.string());
}

// Some file systems cannot sync a folder, and the change is in place by now: a failure is no error.
void SyncFolder(const fs::path& path) {
  const FileDescriptor folder(path, O_RDONLY | O_DIRECTORY);
  if (folder.IsOpen()) fsync(folder.Number());
}

// Makes the missing parents first. With only `a` there, `a/b/c` makes `a/b` and syncs `a`, then
// makes `c` and syncs `a/b`, so that each new entry reaches the disk.
void MakeFolders(const fs::path& folder, Durability durability) {
  if (fs::exists(folder)) return;
  MakeFolders(folder.parent_path(), durability);
  fs::create_directory(folder);
  if (durability == Durability::OnDisk) SyncFolder(folder.parent_path());
}

bool WriteAll(const FileDescriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    // One call may take only part of the bytes: if 4 of 10 are written, the loop goes on with the
    // other 6. An interrupted call is repeated.
    const ssize_t count = write(file.Number(), bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) bytes.remove_prefix(count);
  }
  return true;
}

// A second name for the file as it is, so that a commit that fails halfway can put it back. Empty when there
// is no such file.
fs::path KeepOld(const fs::path& path) {
  static std::atomic<unsigned> serial;
  fs::path kept = path.parent_path() / fmt::format("{}{}-{}", replacedPrefix, getpid(), ++serial);
  // A hard link is enough, since the commit's rename gives the path to another file and leaves the
  // old contents under this name.
  if (link(path.c_str(), kept.c_str()) == 0) return kept;
  if (errno == ENOENT) return {};
  // Some file systems have no links.
  std::error_code error;
  fs::copy_file(path, kept, error);
  if (!error) return kept;
  // Removes whatever part of the copy was made.
  unlink(kept.c_str());
  throw std::system_error(error, "Cannot keep " + path.string());
}

// The files that a commit replaces, under second names until it is over, so that a failure can put them back.
class Replaced {
 public:
  Replaced() = default;
  Replaced(const Replaced&) = delete;
  Replaced& operator=(const Replaced&) = delete;
  ~Replaced() {
    for (const fs::path& old : kept_) {
      // An empty name means that there was no old file or that it is back in place.
      if (!old.empty()) unlink(old.c_str());
    }
  }

  void Keep(const fs::path& path) {
    // May throw, so it comes before both lists, which PutBack reads by the same index.
    fs::path old = KeepOld(path);
    paths_.push_back(path);
    kept_.push_back(std::move(old));
  }

  // Puts back, newest first, what the first `count` files replaced, and removes those that replaced nothing.
  void PutBack(std::size_t count) {
    // A count of 2 handles index 1, then 0. Files from `count` on were not replaced and are left
    // alone.
    while (count-- > 0) {
      const fs::path& path = paths_[count];
      const bool none = kept_[count].empty();
      if ((none ? unlink(path.c_str()) : rename(kept_[count].c_str(), path.c_str())) != 0) {
        LogError("{} cannot be put back: {}", path.string(), std::generic_category().message(errno));
        continue;
      }
      kept_[count].clear();
      SyncFolder(path.parent_path());
    }
  }

 private:
  std::vector<fs::path> paths_;
  std::vector<fs::path> kept_;
};

}  // namespace

StagedFile::StagedFile(fs::path path, std::string_view bytes, Durability durability)
    : path_(std::move(path)), durability_(durability) {
  static std::atomic<unsigned> serial;
  // Made absolute because a bare file name has an empty parent path.
  const fs::path folder = fs::absolute(path_).parent_path();
  MakeFolders(folder, durability);
  // In the same folder, hence on the same file system, where a rename can replace the file in one
  // step. The process number and the serial keep writers apart.
  unfinished_ = folder / fmt::format("{}{}-{}", unfinishedPrefix, getpid(), ++serial);
  try {
    const FileDescriptor file(unfinished_, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    if (!file.IsOpen() || !WriteAll(file, bytes)) ThrowErrno(path_);
    WriteFault::Check(path_);
    // Must come before the rename in Commit; otherwise a power cut could leave the new name on
    // bytes that did not reach the disk.
    if (durability == Durability::OnDisk && fsync(file.Number()) != 0) ThrowErrno(path_);
  } catch (...) {
    // The destructor does not run for an object whose constructor throws.
    unlink(unfinished_.c_str());
    throw;
  }
}

StagedFile::~StagedFile() {
  if (!unfinished_.empty()) unlink(unfinished_.c_str());
}

void StagedFile::Commit() {
  RenameFault::Check(path_);
  if (rename(unfinished_.c_str(), path_.c_str()) != 0) ThrowErrno(path_);
  // Emptying the name tells the destructor that nothing is left to discard. When the rename fails
  // the name stays, and the destructor removes the bytes.
  const fs::path folder = std::exchange(unfinished_, {}).parent_path();
  if (durability_ == Durability::OnDisk) SyncFolder(folder);
}

std::optional<std::string> ReadFile(const fs::path& path) {
  const FileDescriptor file(path, O_RDONLY);
  if (!file.IsOpen()) return std::nullopt;

  // The size is only a hint: a pipe has none.
  struct stat status {};
  fstat(file.Number(), &status);
  // The spare byte lets the end be seen without growing: a file of 100 bytes fills 100 of 101, and
  // the next read returns 0.
  std::string bytes(status.st_size + 1, '\0');
  for (std::size_t filled = 0;;) {
    // There must be room left, because a read of no bytes also returns 0 and would pass for the
    // end.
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
  // A missing file is no cause for a warning; only one that fails to decode is logged.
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
  Replaced replaced;
  std::string lines;
  for (const StagedFile* file : files) {
    const fs::path path = fs::absolute(file->path_);
    // Every old file is kept before the first rename, so a failure here leaves all the files as
    // they were.
    replaced.Keep(path);
    // Both names are relative to the folder. For `sub/a.txt` the line holds
    // `sub/.unfinished-write-7-1`, a tab and `sub/a.txt`.
    lines += fmt::format("{}\t{}\n", file->unfinished_.lexically_relative(base).string(),
                         path.lexically_relative(base).string());
  }
  const fs::path note = base / fmt::format("{}{}-{}", commitPrefix, getpid(), ++serial);
  // On the disk before the first rename: a kill before this point leaves every file old, and one
  // during the renames can be finished from the note. WriteFile puts the note in place whole or
  // not at all.
  WriteFile(note, lines);
  for (std::size_t i = 0; i < files.size(); ++i) {
    try {
      files[i]->Commit();
    } catch (const std::system_error&) {
      // Nothing is left for the next start to finish: the old files come back, and the staged ones that are
      // left go with their StagedFile.
      unlink(note.c_str());
      // `i` is the file that failed, so only those before it are put back.
      replaced.PutBack(i);
      throw;
    }
  }
  unlink(note.c_str());
}

namespace {

// Whether a line of a note names a write beside its place, inside the folder: a damaged note moves nothing
// else.
bool IsNoted(const fs::path& unfinished, const fs::path& path) {
  // The names arrive normalized, which moves any `..` that leads out to the front: `a/../../b`
  // becomes `../b` and is refused.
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
    // Drops the line and its newline; the minimum covers a last line that has none.
    text.remove_prefix(std::min(text.size(), line.size() + 1));
    const std::size_t tab = line.find('\t');
    if (tab == line.npos) continue;
    const fs::path unfinished = fs::path(line.substr(0, tab)).lexically_normal();
    const fs::path path = fs::path(line.substr(tab + 1)).lexically_normal();
    if (!IsNoted(unfinished, path)) continue;
    // Fails for a file that was renamed before the kill, which is already in place and needs
    // nothing.
    if (rename((folder / unfinished).c_str(), (folder / path).c_str()) == 0)
      SyncFolder((folder / path).parent_path());
  }
  // Removed last, so that a kill during this loop leaves the note for another try.
  unlink(note.c_str());
  LogWarning("A commit that was cut short is finished: {}", note.filename().string());
}

}  // namespace

void RemoveUnfinishedWrites(const fs::path& folder) {
  std::error_code error;
  std::vector<fs::path> notes;
  for (fs::directory_iterator entry(folder, error); !error && entry != fs::end(entry);
       entry.increment(error)) {
    // Collected first, because FinishCommit changes the folder that is being listed.
    if (entry->path().filename().native().starts_with(commitPrefix)) notes.push_back(entry->path());
  }
  // Must come before the sweep below, which would delete the staged files that the notes still
  // need.
  for (const fs::path& note : notes) FinishCommit(folder, note);
  error.clear();
  fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
  for (; !error && entry != fs::end(entry); entry.increment(error)) {
    const std::string name = entry->path().filename().native();
    if (name.starts_with(unfinishedPrefix) || name.starts_with(replacedPrefix)) unlink(entry->path().c_str());
  }
}

std::optional<fs::path> SetAside(const fs::path& path) {
  std::error_code error;
  fs::path aside = path.string() + ".damaged";
  // A rename would overwrite an earlier damaged file, so a free name is sought: with `a.damaged`
  // taken, the next is `a.damaged-2`.
  for (int number = 2; fs::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged-{}", path.string(), number);
  }
  fs::rename(path, aside, error);
  if (error) return std::nullopt;
  LogWarning("{} is damaged and was set aside as {}", path.string(), aside.filename().string());
  return aside;
}

bool IsPlainFileName(std::string_view name) {
  // Taken as unsigned, since the bytes of non-ASCII letters could otherwise be negative and count
  // as control characters.
  const auto isSpecial = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
  return !name.empty() && name.size() <= NAME_MAX && name != "." && name != ".." &&
         std::ranges::none_of(name, isSpecial);
}

}  // namespace engine
