#include "device/links.h"

#include "device/desktop.h"
#include "device/document.h"
#include "device/service.h"
#include "device/toasts.h"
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
  if (!parts || parts->scheme == "file") return std::nullopt;
  return parts->scheme;
}

bool ShowPage(std::filesystem::path file) {
  if (std::error_code error; std::filesystem::is_directory(file, error)) file /= "index.html";
  const auto html = file.extension() == ".html" ? ReadFile(file) : std::nullopt;
  auto* view = html ? OpenView<DocumentView>() : nullptr;
  if (view) view->Present(Document::FromHtml(*html, Locale().languageCode));
  return view != nullptr;
}

bool Follow(std::string_view url) {
  if (const auto file = BundledFile(url)) return ShowPage(*file);
  const auto scheme = OpenableScheme(url);
  return scheme && Desktop().Open(*scheme, std::string(url));
}

}  // namespace

bool CanOpenLink(std::string_view url) {
  const auto scheme = OpenableScheme(url);
  return scheme && Desktop().Handles(*scheme);
}

bool OpenLink(std::string_view url) {
  if (Follow(url)) return true;
  LogWarning("Cannot open the link {}", url);
  ShowToast(Translate("link_not_opened"));
  return false;
}

}  // namespace device
