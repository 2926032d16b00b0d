/*
 * Remembers which stored answer a list was last given, and does the untemplated part of bringing
 * its pictures in. NoteLastAnswer writes the hash that LastStoredAnswer later turns back into a
 * file. For the pictures, DownloadAll gathers the bytes, and a worker then passes them through
 * DecodeAll, Stored and KeepAll. Failures along that way mostly become empty results, so that one
 * bad picture does not end the whole list.
 */
#include "content/server/list_download.h"

#include "engine/core/log.h"
#include "engine/graphics/codecs.h"
#include "engine/storage/files.h"

namespace content {

using namespace engine;
namespace fs = std::filesystem;

namespace {

// No id or hash can hold a "#", so this names no stored answer or picture.
constexpr auto lastAnswerNote = "#last";

std::optional<fs::path> NewestAnswerIn(const fs::path& folder) {
  std::optional<fs::path> newest;
  fs::file_time_type newestTime;
  std::error_code error;
  // With the error code given, a folder that cannot be opened yields an empty range, and so no
  // answer.
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (entry.path().extension() != SaveSystem::SAVE_EXTENSION || !entry.is_regular_file(error)) continue;
    const auto time = entry.last_write_time(error);
    // A file whose time cannot be read is passed over. Of two with equal times the first one met
    // stays.
    if (error || (newest && time <= newestTime)) continue;
    newest = entry.path();
    newestTime = time;
  }
  return newest;
}

}  // namespace

void NoteLastAnswer(const fs::path& folder, const std::string& hash) {
  if (folder.empty()) return;
  const fs::path note = folder / lastAnswerNote;
  try {
    // Written only when the hash differs or no note exists, so an unchanged list costs a read and
    // no write.
    if (ReadFile(note) != hash) WriteCacheFile(note, hash);
  } catch (const std::exception& error) {
    LogWarning("[Content] {} was not noted: {}", hash, error.what());
  }
}

std::optional<std::string> LastStoredAnswer(const fs::path& folder) {
  if (folder.empty()) return std::nullopt;
  // The note matters because file times can mislead. If the server gives A, then B, then A again,
  // A is already stored and not written anew, so B is the newest file although A was given last.
  const auto noted = ReadFile(folder / lastAnswerNote);
  // The note becomes part of a file name, so it must pass IsSafeId first. If it does not, or its
  // file is gone, the newest answer is taken.
  if (noted && IsSafeId(*noted)) {
    if (auto text = ReadFile(folder / (*noted + std::string(SaveSystem::SAVE_EXTENSION)))) return text;
  }
  const auto newest = NewestAnswerIn(folder);
  return newest ? ReadFile(*newest) : std::nullopt;
}

}  // namespace content

namespace content::detail {

using namespace engine;

Task<std::vector<std::string>> DownloadAll(Addresses addresses, PictureRunPtr run) {
  std::vector<std::string> downloads;
  for (const std::string& url : addresses) {
    std::string bytes;
    try {
      bytes = co_await FetchPictureBytes(url, run);
    } catch (const std::exception& error) {
      LogWarning("[Content] {}", error.what());
    }
    // Pushed even when the download failed, so that each entry keeps the position of its address.
    downloads.push_back(std::move(bytes));
  }
  co_return downloads;
}

// All or nothing: if the second of two pictures cannot be decoded, the first is dropped as well,
// and the element has none.
Pictures DecodeAll(const std::vector<std::string>& downloads, const std::string& id, IVec2 largest) {
  try {
    Pictures pictures;
    for (const std::string& bytes : downloads)
      pictures.push_back(std::make_shared<Texture>(DecodePicture(bytes, largest)));
    return pictures;
  } catch (const PictureError& error) {
    LogWarning("[Content] No picture for {}: {}", id, error.what());
    return {};
  }
}

bool Stored(const std::function<void()>& save, const std::string& id) {
  try {
    save();
    return true;
  } catch (const std::exception& error) {
    LogWarning("[Content] The pictures of {} were not stored: {}", id, error.what());
    return false;
  }
}

Pictures KeepAll(Pictures pictures, PicturePool& pool) {
  // The pool's pointer replaces the one passed in, so callers must go on with the returned
  // pictures.
  for (TexturePtr& picture : pictures) picture = pool.Keep(std::move(picture));
  return pictures;
}

}  // namespace content::detail
