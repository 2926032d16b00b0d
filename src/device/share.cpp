/*
 * Shares a file by mail in two stages. A worker first turns the attachment into a file on disk,
 * then the routine resumes and hands it to the mail composer or, failing that, shows its folder.
 * The caller learns the outcome through the callback, after any toast has been requested.
 */
#include "device/share.h"

#include <glib.h>

#include "device/desktop.h"
#include "device/service.h"
#include "device/toasts.h"
#include "engine/application.h"
#include "engine/core/c_handle.h"
#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "engine/graphics/codecs.h"
#include "engine/storage/files.h"
#include "engine/storage/translations.h"

namespace device {

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Does nothing itself; it owns the sharing routines, on an object that outlasts the scenes.
class ShareRunner : public Component {};

std::optional<fs::path> FileOf(const NamedPicture& picture) try {
  // The name becomes part of a path, so it must be plain to keep the file inside the shared
  // folder.
  if (!picture.texture || !IsPlainFileName(picture.fileName)) return std::nullopt;
  const fs::path file = Application().CacheFolder() / "shared" / picture.fileName;
  WriteCacheFile(file, EncodePng(*picture.texture));
  return file;
} catch (const std::runtime_error& error) {
  LogWarning("Cannot write the picture to share: {}", error.what());
  return std::nullopt;
}

// An existing file is shared from where it lies, without a copy.
std::optional<fs::path> FileOf(const fs::path& file) {
  std::error_code error;
  return fs::is_regular_file(file, error) ? std::optional(file) : std::nullopt;
}

bool ShowFolderOf(const fs::path& file) {
  const CHandle<gchar, g_free> address(
      g_filename_to_uri(fs::absolute(file.parent_path()).c_str(), nullptr, nullptr));
  return address && Desktop().Open("file", address.get());
}

bool HandOver(const ShareRequest& request, const std::optional<fs::path>& file) {
  if (!file) {
    ShowToast(Translate("share_failed"));
    return false;
  }
  // The link gets a line of its own below the text.
  const std::string body = request.link.empty() ? request.text : request.text + "\n" + request.link;
  if (Desktop().Compose({request.subject, body, *file})) return true;
  // A path means nothing to a child, so the folder is shown instead of named.
  const bool isShown = ShowFolderOf(*file);
  ShowToast(Translate(isShown ? "share_folder_opened" : "share_no_mail"), ToastLength::Long);
  // An opened folder still counts as not shared, since no program has taken the file.
  return false;
}

// Both parameters are taken by value: the coroutine outlives the call that starts it, so
// references could dangle after the first wait.
Routine WriteAndHandOver(ShareRequest request, ShareCallback done) {
  // The worker gets its own copy of the attachment, and the visit picks the FileOf that fits its
  // kind. Encoding and writing thus do not hold up the routine's thread.
  auto file = Workers().Run([attachment = request.attachment] {
    return std::visit([](const auto& source) { return FileOf(source); }, attachment);
  });
  co_await Ready(file);
  const bool isShared = HandOver(request, file.get());
  if (done) done(isShared ? ShareResult::Shared : ShareResult::NotShared, isShared ? "mail" : "");
}

}  // namespace

void Share(ShareRequest request, ShareCallback done) {
  Service<ShareRunner>().StartRoutine(WriteAndHandOver(std::move(request), std::move(done)));
}

}  // namespace device
