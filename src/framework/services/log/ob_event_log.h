#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/scene/clock.h"

namespace framework {

// An event's parameters, in the order in which they are sent.
using EventData = std::vector<std::pair<std::string, std::variant<std::string, std::int64_t>>>;

// One event for the log server.
struct ObEventLog {
  // An event that happens now.
  explicit ObEventLog(std::string eventName, std::optional<EventData> eventData = {})
      : name(std::move(eventName)),
        time(engine::FormatTime(engine::Time().LocalNow(), "%Y-%m-%d %H:%M:%S")),
        data(std::move(eventData)) {}

  std::string name;
  std::string time;
  std::optional<EventData> data;
};

using EventLogList = std::vector<ObEventLog>;

}  // namespace framework
