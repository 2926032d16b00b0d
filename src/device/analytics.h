#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace device {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t> value;
};

// Keeps usage events in the data folder, one JSON object to a line: {"time", "event", "parameters"}. A full
// file replaces the one before it, so the two never take more than twice the limit.
class AnalyticsService {
 public:
  static constexpr std::uintmax_t sizeLimit = 256 << 10;

  bool collectionEnabled = true;

  [[nodiscard]] static std::filesystem::path File();
  // Whether events can be written. Any thread may ask.
  [[nodiscard]] static bool CheckDependencies();

  // An event that cannot be written is lost with a log line.
  //
  //   Analytics().LogEvent("mypage_tap", {{"type", "clk_signin"}});
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) const;
};

AnalyticsService& Analytics();

}  // namespace device
