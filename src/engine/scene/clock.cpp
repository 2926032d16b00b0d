#include "engine/scene/clock.h"

#include <algorithm>
#include <array>
#include <ctime>

namespace engine {
namespace {

// After a long frame the app goes on from where it was instead of leaping ahead.
constexpr float longestStep = 0.1f;

}  // namespace

int Clock::Advance(float seconds) {
  ++frameCount_;
  unscaledNow_ += seconds;
  unscaledDelta_ = std::min(seconds, longestStep);
  delta_ = unscaledDelta_ * timeScale;
  now_ += delta_;
  int steps = 0;
  for (; fixedNow_ + fixedStep <= now_; fixedNow_ += fixedStep) ++steps;
  return steps;
}

UtcTime Clock::UtcNow() const {
  if (calendar_) return calendar_->atLaunch + std::chrono::seconds(static_cast<long>(unscaledNow_));
  return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

std::chrono::seconds Clock::UtcOffset(UtcTime at) const {
  if (calendar_) return calendar_->utcOffset;
  const std::time_t time = at.time_since_epoch().count();
  std::tm fields{};
  localtime_r(&time, &fields);
  return std::chrono::seconds(fields.tm_gmtoff);
}

LocalTime Clock::ToLocal(UtcTime time) const { return LocalTime(time.time_since_epoch() + UtcOffset(time)); }

std::string FormatTime(LocalTime time, const char* pattern) {
  const std::time_t seconds = time.time_since_epoch().count();
  std::tm fields{};
  gmtime_r(&seconds, &fields);
  std::array<char, 64> text{};
  return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

std::optional<LocalTime> ParseTime(std::string_view text, const char* pattern) {
  std::tm fields{.tm_mday = 1};
  if (!strptime(std::string(text).c_str(), pattern, &fields)) return std::nullopt;
  const LocalTime time{std::chrono::seconds(timegm(&fields))};
  if (FormatTime(time, pattern) != text) return std::nullopt;
  return time;
}

}  // namespace engine
