/*
 * Sends a link either to a page of the bundled site or to the desktop's program for its scheme.
 * Follow does the work for both OpenLink and OpenLinkOutside, and looks for a bundled page first.
 * The two differ in where such a page is shown and in whether the user is told of a failure.
 */
#include "device/links.h"

#include <glib.h>

#include "device/desktop.h"
#include "device/document.h"
#include "device/service.h"
#include "device/toasts.h"
#include "engine/core/c_handle.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/locale.h"
#include "engine/storage/translations.h"
#include "engine/web/bundled_site.h"
#include "engine/web/url.h"

namespace device {

using namespace engine;

namespace {

std::optional<std::string> OpenableScheme(std::string_view url) {
  const auto parts = Url::Parse(url);
  // File addresses are refused here, so the only ones given to the desktop are those that
  // OpenPageOutside builds itself.
  if (!parts || parts->scheme == "file") return std::nullopt;
  return parts->scheme;
}

// A folder of the site stands for its index page.
std::filesystem::path PageFile(std::filesystem::path file) {
  // With an error code a missing path does not throw; it is simply no folder and stays as it is.
  if (std::error_code error; std::filesystem::is_directory(file, error)) file /= "index.html";
  return file;
}

// The desktop gets the page's file, never the address of any other file.
bool OpenPageOutside(const std::filesystem::path& site) {
  const std::filesystem::path file = PageFile(site);
  std::error_code error;
  if (file.extension() != ".html" || !std::filesystem::is_regular_file(file, error)) return false;
  // GLib makes an address only from an absolute path and returns null for a relative one.
  const CHandle<gchar, g_free> address(
      g_filename_to_uri(std::filesystem::absolute(file).c_str(), nullptr, nullptr));
  return address && Desktop().Open("file", address.get());
}

bool ShowPage(const std::filesystem::path& site) {
  const std::filesystem::path file = PageFile(site);
  // A file of another kind is not read. It leaves `html` empty, so no view is opened and the
  // answer is false.
  const auto html = file.extension() == ".html" ? ReadFile(file) : std::nullopt;
  auto* view = html ? OpenView<DocumentView>() : nullptr;
  if (view) view->Present(Document::FromHtml(*html, Locale().languageCode));
  return view != nullptr;
}

bool Follow(std::string_view url, bool inWindow) {
  // A bundled address is settled here either way: if its page cannot be shown, the address is not
  // passed on to the desktop.
  if (const auto file = BundledFile(url)) return inWindow ? ShowPage(*file) : OpenPageOutside(*file);
  const auto scheme = OpenableScheme(url);
  return scheme && Desktop().Open(*scheme, std::string(url));
}

}  // namespace

bool CanOpenLink(std::string_view url) {
  const auto scheme = OpenableScheme(url);
  return scheme && Desktop().Handles(*scheme);
}

bool OpenLink(std::string_view url) {
  if (Follow(url, /*inWindow=*/true)) return true;
  LogWarning("Cannot open the link {}", url);
  ShowToast(Translate("link_not_opened"));
  return false;
}

bool OpenLinkOutside(std::string_view url) {
  if (Follow(url, /*inWindow=*/false)) return true;
  LogWarning("Cannot open the link {} outside the app", url);
  return false;
}

}  // namespace device
