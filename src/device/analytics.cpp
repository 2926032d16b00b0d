/*
 * Appends each analytics event as one line of JSON to a file in the data folder. LogEvent builds
 * the line, lets MakeRoom move a full file aside, and then writes; a failure is only logged, so
 * the caller carries on.
 */
#include "device/analytics.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/scene/clock.h"

namespace device {

using namespace engine;
using Json = nlohmann::ordered_json;

namespace {

std::string Line(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  Json event{{"time", FormatTime(Time().LocalNow(), "%Y-%m-%d %H:%M:%S")},
             {"event", name},
             {"parameters", Json::object()}};
  for (const AnalyticsParameter& parameter : parameters) {
    // Parameters with the same name share one entry, and the last value wins.
    std::visit([&](const auto& value) { event["parameters"][parameter.name] = value; }, parameter.value);
  }
  // An indent of -1 keeps the event on one line. Invalid UTF-8 is replaced, where the default
  // handler would throw.
  return event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

void MakeRoom(const std::filesystem::path& file, std::size_t bytes) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  // A file that does not exist yet gives an error here and needs no room. With 10 bytes left under
  // the limit, a line of 10 still fits and one of 11 moves the file.
  if (error || size + bytes <= AnalyticsService::sizeLimit) return;
  // Replaces the previous older file, so at most two are kept.
  std::filesystem::rename(file, file.parent_path() / "analytics.1.jsonl", error);
}

}  // namespace

std::filesystem::path AnalyticsService::File() { return Application().DataFolder() / "analytics.jsonl"; }

// Append mode creates a missing file and leaves an existing one's contents alone.
bool AnalyticsService::CheckDependencies() { return std::ofstream(File(), std::ios::app).is_open(); }

void AnalyticsService::LogEvent(std::string_view name,
                                const std::vector<AnalyticsParameter>& parameters) const {
  if (!collectionEnabled) return;
  const std::string line = Line(name, parameters);
  MakeRoom(File(), line.size());
  std::ofstream file(File(), std::ios::app);
  // Flushed inside the test, so that an error in writing out the buffer is noticed too.
  if (!(file << line << std::flush)) LogWarning("Cannot keep the analytics event {}", name);
}

AnalyticsService& Analytics() {
  static RunState<AnalyticsService> service;
  return *service;
}

}  // namespace device
