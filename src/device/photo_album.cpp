/*
 * Writes pictures into an album's folder under names that are still free. SaveToAlbum checks both
 * names, then picks a path and writes the file under one lock.
 */
#include "device/photo_album.h"

#include <mutex>

#include "device/desktop.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"

namespace device {

using namespace engine;
namespace fs = std::filesystem;

namespace {

fs::path FreePath(const fs::path& folder, const fs::path& name) {
  fs::path path = folder / name;
  // The link itself is examined, not its target, so a broken link also counts as taken. If
  // "cat.png" exists, "cat (2).png" is tried next, then "cat (3).png".
  for (int number = 2; fs::exists(fs::symlink_status(path)); ++number) {
    path = folder / fmt::format("{} ({}){}", name.stem().string(), number, name.extension().string());
  }
  return path;
}

}  // namespace

fs::path AlbumFolder(std::string_view album) {
  const fs::path chosen = Settings().Text("albumDir");
  return (chosen.empty() ? DesktopSession::PicturesFolder() : chosen) / album;
}

std::optional<fs::path> SaveToAlbum(std::string_view bytes, std::string_view album,
                                    std::string_view name) try {
  if (!IsPlainFileName(album) || !IsPlainFileName(name)) throw std::runtime_error("that is no file name");
  // Two saves at once must not both find the same name free.
  static std::mutex mutex;
  // Held until the file is written, because its name looks free until then.
  const std::scoped_lock lock(mutex);
  const fs::path path = FreePath(AlbumFolder(album), name);
  WriteFile(path, bytes);
  return path;
} catch (const std::runtime_error& error) {
  // Errors of the filesystem library arrive here too, as they derive from runtime_error.
  LogWarning("Cannot add {} to the album {}: {}", name, album, error.what());
  return std::nullopt;
}

}  // namespace device
