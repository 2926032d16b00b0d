#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Any thread may log. Errors also go to standard error.
void WriteLog(LogLevel level, std::string_view line);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// While it lives, the log is also kept in a file of bounded size.
class LogFile {
 public:
  static constexpr std::string_view name = "debug.log";

  explicit LogFile(const std::filesystem::path& folder);
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
  ~LogFile();
};

}  // namespace engine
