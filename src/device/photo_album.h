#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace device {

// The album's folder in the user's pictures folder, or in the setting "albumDir" if that names one.
[[nodiscard]] std::filesystem::path AlbumFolder(std::string_view album);

// Adds a picture's bytes to the album and returns its file; a name that is taken gets a number. None, with a
// log line, if that fails. It waits for the disk, and any thread may call it.
[[nodiscard]] std::optional<std::filesystem::path> SaveToAlbum(std::string_view bytes, std::string_view album,
                                                               std::string_view name);

}  // namespace device
