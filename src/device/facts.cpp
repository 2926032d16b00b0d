/*
 * Answers questions about the machine and this run from system files, GLib, the preferences, the
 * settings and the screen, with a fallback where a source may have nothing. The launch link is the
 * one value held here, and there is none until SetLaunchLink stores it.
 */
#include "device/facts.h"

#include <glib.h>
#include <sys/utsname.h>

#include "device/random.h"
#include "engine/application.h"
#include "engine/core/c_handle.h"
#include "engine/core/run_state.h"
#include "engine/screen.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"

namespace device {

using namespace engine;

namespace {

RunState<std::optional<std::string>> launchLink;

utsname Kernel() {
  utsname kernel{};
  uname(&kernel);
  return kernel;
}

}  // namespace

std::string OsVersion() {
  // Not every system states a version; the kernel's release then stands in.
  const CHandle<char, g_free> version(g_get_os_info(G_OS_INFO_KEY_VERSION_ID));
  return version ? std::string(version.get()) : Kernel().release;
}

std::string Model() {
  std::string name = ReadFile("/sys/class/dmi/id/product_name").value_or("");
  // Cuts the trailing newline and blanks. If there is nothing else, the search gives npos, npos +
  // 1 wraps to 0, and the whole name is erased.
  name.erase(name.find_last_not_of(" \n") + 1);
  // The firmware's text is in no particular encoding.
  const bool isUsable = !name.empty() && g_utf8_validate(name.c_str(), -1, nullptr);
  return isUsable ? name : Kernel().machine;
}

std::string UniqueId() {
  constexpr auto key = "device.id";
  if (Preferences().GetString(key).empty()) Preferences().SetString(key, RandomHex(16));
  return Preferences().GetString(key);
}

std::uint64_t FreeSpace() {
  std::error_code error;
  // With an error code the query does not throw; space that cannot be measured counts as 0.
  const auto space = std::filesystem::space(Application().DataFolder(), error);
  return error ? 0 : space.available;
}

int NavigationBarHeight() { return static_cast<int>(Screen().safeArea.min.y); }

bool IsTestMode() { return Settings().Flag("testMode"); }

std::optional<std::string> LaunchLink() { return *launchLink; }

void SetLaunchLink(std::string url) { *launchLink = std::move(url); }

}  // namespace device
