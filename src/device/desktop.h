#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace device {

struct Mail {
  std::string subject;
  std::string body;
  std::filesystem::path attachment;
};

struct Notification {
  std::string category;
  std::string title;
  std::string text;
};

// The only way by which anything reaches another program. Nothing passes through a shell and nothing is
// waited for. A simulated run starts no program, and keeps a line about each request instead.
class DesktopSession {
 public:
  // The schemes for which a simulated desktop has a program.
  std::set<std::string> simulatedSchemes{"http", "https", "mailto", "file"};

  [[nodiscard]] bool Handles(const std::string& scheme) const;

  // Each is false when there is no program for it.
  [[nodiscard]] bool Open(const std::string& scheme, const std::string& url);
  [[nodiscard]] bool Compose(const Mail& mail);
  [[nodiscard]] bool Notify(const Notification& notification);

  // A simulated run's own is inside its data folder.
  [[nodiscard]] static std::filesystem::path PicturesFolder();

  // The lines of a simulated run since the last call: "link URL", "share FILE | SUBJECT | BODY" and
  // "reminder TITLE | TEXT".
  [[nodiscard]] std::vector<std::string> TakeRequests() { return std::exchange(requests_, {}); }

 private:
  bool Record(std::string line);

  std::vector<std::string> requests_;
};

DesktopSession& Desktop();

}  // namespace device
