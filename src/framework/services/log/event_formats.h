#pragma once

#include <string>
#include <string_view>

#include "framework/services/log/ob_event_log.h"

namespace framework {

// What every batch says about the device and the app.
struct EventLogHeader {
  std::string cms_id;
  std::string lang;
  std::string country;
  // Seconds ahead of UTC.
  int timezone = 0;
  std::string os;
  std::string os_ver;
  std::string id;
  std::string device;
  std::string app_ver;
  std::string app_id;
  std::string variant;
};

// The body of a request to the log server, which takes the JSON as it is, without URL encoding.
[[nodiscard]] std::string BatchBody(const EventLogHeader& header, const EventLogList& events);

// The text of the file of undelivered events, and the way back: none for any other text.
[[nodiscard]] std::string WriteFailedEvents(const EventLogList& events);
[[nodiscard]] std::optional<EventLogList> ReadFailedEvents(std::string_view text);

}  // namespace framework
