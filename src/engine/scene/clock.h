#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using UtcTime = std::chrono::sys_seconds;
using LocalTime = std::chrono::local_seconds;

// Stands in for the system's calendar: the time at launch, from which it runs with the frames, and the zone.
struct SetCalendar {
  UtcTime atLaunch;
  std::chrono::minutes utcOffset{};
};

// Frame time and calendar time.
class Clock {
 public:
  static constexpr float fixedStep = 0.02f;

  explicit Clock(std::optional<SetCalendar> calendar = {}) : calendar_(calendar) {}

  // Begins a frame and returns how many fixed steps fall into it.
  int Advance(float seconds);

  [[nodiscard]] long FrameCount() const { return frameCount_; }
  // Seconds since launch and since the last frame, both under the time scale.
  [[nodiscard]] double Now() const { return now_; }
  [[nodiscard]] float Delta() const { return delta_; }
  // The same whatever the time scale; widgets move by these.
  [[nodiscard]] double UnscaledNow() const { return unscaledNow_; }
  [[nodiscard]] float UnscaledDelta() const { return unscaledDelta_; }

  [[nodiscard]] UtcTime UtcNow() const;
  [[nodiscard]] LocalTime LocalNow() const { return ToLocal(UtcNow()); }
  [[nodiscard]] std::chrono::seconds UtcOffset(UtcTime at) const;
  [[nodiscard]] LocalTime ToLocal(UtcTime time) const;

  float timeScale = 1;

 private:
  std::optional<SetCalendar> calendar_;
  long frameCount_ = 0;
  double now_ = 0;
  double unscaledNow_ = 0;
  double fixedNow_ = 0;
  float delta_ = 0;
  float unscaledDelta_ = 0;
};

Clock& Time();

// Both take a strftime pattern. Parsing accepts only text that the pattern would write for a real date.
[[nodiscard]] std::string FormatTime(LocalTime time, const char* pattern);
[[nodiscard]] std::optional<LocalTime> ParseTime(std::string_view text, const char* pattern);

}  // namespace engine
