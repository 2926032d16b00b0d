#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/graphics/texture.h"

// Any thread may call these.
namespace engine {

// None when the file is missing or cannot be read.
[[nodiscard]] std::optional<std::string> ReadFile(const std::filesystem::path& path);
// None when the file is missing or is no whole PNG or JPEG picture.
[[nodiscard]] TexturePtr ReadPicture(const std::filesystem::path& path);
// The same, shrunk as it is read to fit `largest` (see DecodePicture).
[[nodiscard]] TexturePtr ReadPicture(const std::filesystem::path& path, IVec2 largest);

// Makes the folders and replaces the file in one step, so that it survives a kill or a power cut either old
// or new. A failure throws std::system_error and leaves the old file.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
// The same without waiting for the disk, for what can be fetched again: a power cut may leave it damaged.
void WriteCacheFile(const std::filesystem::path& path, std::string_view bytes);

enum class Durability { Cached, OnDisk };

// A write in two steps, for files that belong together: once all of them are staged, a full disk can no
// longer leave some old and some new. Both steps throw std::system_error.
class StagedFile {
 public:
  // Writes the bytes beside the file, which stays as it is.
  StagedFile(std::filesystem::path path, std::string_view bytes, Durability durability = Durability::OnDisk);
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;
  // Discards bytes that were not committed.
  ~StagedFile();

  // Puts them in the file's place.
  void Commit();

 private:
  friend void CommitTogether(std::span<StagedFile* const> files, const std::filesystem::path& folder);

  std::filesystem::path path_;
  std::filesystem::path unfinished_;
  Durability durability_;
};

// Puts staged files in place, in their order, so that they are either all old or all new. A file that cannot
// be put in place throws std::system_error, and those already in place get their old files back. Against a
// kill or a power cut a note in the folder names them first, and the next start finishes what a killed commit
// began. The files lie in or below the folder.
void CommitTogether(std::span<StagedFile* const> files, const std::filesystem::path& folder);

// Finishes the commits that a kill cut short, then removes what killed writes left, in and below a folder to
// which nobody is writing now.
void RemoveUnfinishedWrites(const std::filesystem::path& folder);

// Renames a damaged file to NAME.damaged, or NAME.damaged-2 and so on, and returns the new path. None when
// there is no such file or it cannot be moved.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path);

// Whether a name that came from outside stays inside the folder to which it is appended.
[[nodiscard]] bool IsPlainFileName(std::string_view name);

}  // namespace engine
