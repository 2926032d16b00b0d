/*
 * Sends log lines to an optional file, and errors to standard error as well. One mutex guards the
 * file logger, which exists only between the making and the end of a LogFile; without it, info and
 * warnings are dropped.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <cstdio>
#include <mutex>
#include <optional>

namespace engine {
namespace {

// 1 MiB. With the one older file that the sink keeps, the log takes about twice that.
constexpr std::size_t maxFileBytes = 1 << 20;

std::mutex logMutex;
std::optional<spdlog::logger> fileLog;

spdlog::level::level_enum LibraryLevel(LogLevel level) {
  if (level == LogLevel::Error) return spdlog::level::err;
  return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
  const std::scoped_lock lock(logMutex);
  if (fileLog) fileLog->log(LibraryLevel(level), line);
  if (level == LogLevel::Error) std::fputs(fmt::format("error: {}\n", line).c_str(), stderr);
}

LogFile::LogFile(const std::filesystem::path& folder) {
  try {
    // This kind of sink does no locking of its own and relies on logMutex.
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(folder / name, maxFileBytes, 1);
    const std::scoped_lock lock(logMutex);
    fileLog.emplace("", std::move(sink));
    fileLog->flush_on(spdlog::level::info);
    fileLog->set_error_handler([](const std::string&) {});  // A full disk costs only the log.
  } catch (const spdlog::spdlog_ex& error) {
    // The lock in the try block is released by now, so LogError can take it.
    LogError("No log file: {}", error.what());
  }
}

LogFile::~LogFile() {
  const std::scoped_lock lock(logMutex);
  fileLog.reset();
}

}  // namespace engine
