/*
 * Turns requests to open an address, mail a file or show a notification into command lines for the
 * desktop's own tools, and starts them without waiting. In a simulated run the same calls end in
 * Record, which keeps a line of text instead. A true answer from a real run means only that the
 * tool was started, not that it did its work.
 */
#include "device/desktop.h"

#include <gio/gio.h>

#include <algorithm>

#include "engine/application.h"
#include "engine/core/c_handle.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"

namespace device {

using namespace engine;

namespace {

// The program is detached, so it may outlive the app.
bool Launch(std::vector<std::string> command) {
  // GLib wants a null-terminated array of mutable pointers. They point into the words of
  // `command`, which this function owns, so they hold until the spawn call returns.
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  // The search flag lets a bare program name be found through PATH. As the flags do not ask to
  // keep the child, GLib reaps it and no zombie is left.
  const auto flags = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL);
  if (g_spawn_async(nullptr, arguments.data(), nullptr, flags, nullptr, nullptr, nullptr, nullptr))
    return true;
  LogWarning("Cannot start {}", command.front());
  return false;
}

}  // namespace

bool DesktopSession::Handles(const std::string& scheme) const {
  if (Application().IsSimulated()) return simulatedSchemes.contains(scheme);
  return CHandle<GAppInfo, g_object_unref>(g_app_info_get_default_for_uri_scheme(scheme.c_str())) != nullptr;
}

bool DesktopSession::Open(const std::string& scheme, const std::string& url) {
  // Handles comes first, so a link that is refused leaves no line in the record.
  if (Application().IsSimulated()) return Handles(scheme) && Record("link " + url);
  // The opener also finds a browser that is not registered with the desktop, and the program for a file.
  const bool isPage = scheme == "http" || scheme == "https" || scheme == "file";
  return (isPage || Handles(scheme)) && Launch({"xdg-open", url});
}

bool DesktopSession::Compose(const Mail& mail) {
  if (!Handles("mailto")) return false;
  // Another program reads this path, so it must not depend on the app's working folder.
  const std::string file = std::filesystem::absolute(mail.attachment);
  if (Application().IsSimulated())
    return Record(fmt::format("share {} | {} | {}", file, mail.subject, mail.body));

  std::vector<std::string> command{"xdg-email", "--utf8", "--attach", file};
  // The composer refuses an option whose value is empty.
  if (!mail.subject.empty()) command.insert(command.end(), {"--subject", mail.subject});
  if (!mail.body.empty()) command.insert(command.end(), {"--body", mail.body});
  return Launch(std::move(command));
}

bool DesktopSession::Notify(const Notification& notification) {
  const auto& [category, title, text] = notification;
  if (Application().IsSimulated()) return Record(fmt::format("reminder {} | {}", title, text));
  const std::string icon = Application().AssetFolder() / "resources/Art/app-icon.svg";
  // The "--" ends the options, so a title that begins with a dash is still read as text.
  return Launch(
      {"notify-send", "--app-name=" + title, "--category=" + category, "--icon=" + icon, "--", title, text});
}

std::filesystem::path DesktopSession::PicturesFolder() {
  if (Application().IsSimulated()) return Application().DataFolder() / "Pictures";
  // Null when the user has no pictures folder configured. GLib owns the string, so it is not freed
  // here.
  const char* chosen = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
  return chosen ? chosen : std::filesystem::path(g_get_home_dir()) / "Pictures";
}

bool DesktopSession::Record(std::string line) {
  // A record is a single line: the mail body "a\nb" is kept as "a b".
  std::ranges::replace(line, '\n', ' ');
  requests_.push_back(std::move(line));
  return true;
}

DesktopSession& Desktop() {
  static RunState<DesktopSession> session;
  return *session;
}

}  // namespace device
