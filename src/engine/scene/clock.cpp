#include "engine/scene/clock.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <string_view>

namespace engine {
namespace {

// After a long frame the app goes on from where it was instead of leaping ahead.
constexpr float longestStep = 0.1f;

// Servers write their dates so, and a server's file may hold a great many of them.
constexpr std::string_view compactPattern = "%Y%m%d%H%M%S";

// A date in the compact form with a four-digit year, read without the C library; none for anything else,
// which the C library then reads or refuses.
std::optional<LocalTime> ParseCompactTime(std::string_view text) {
  if (text.size() != 14 || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  const auto number = [text](std::size_t at, std::size_t digits) {
    int value = 0;
    for (const char c : text.substr(at, digits)) value = value * 10 + (c - '0');
    return value;
  };
  using namespace std::chrono;
  const year_month_day date{year(number(0, 4)), month(number(4, 2)), day(number(6, 2))};
  const int hour = number(8, 2);
  const int minute = number(10, 2);
  const int second = number(12, 2);
  if (date.year() < year(1000) || !date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return local_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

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
  if (std::string_view(pattern) == compactPattern) {
    if (const auto time = ParseCompactTime(text)) return time;
  }
  std::tm fields{.tm_mday = 1};
  if (!strptime(std::string(text).c_str(), pattern, &fields)) return std::nullopt;
  const LocalTime time{std::chrono::seconds(timegm(&fields))};
  if (FormatTime(time, pattern) != text) return std::nullopt;
  return time;
}

}  // namespace engine
