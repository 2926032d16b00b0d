#include "engine/core/guard.h"

#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

// Nobody collects escapes in a real run, where a failing update would add one every frame.
constexpr std::size_t maxRecorded = 100;

std::vector<std::string> escapes;

std::string Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& known) {
    return known.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

void ReportEscape(const std::exception_ptr& error) noexcept {
  std::string message = Describe(error);
  LogError("Unhandled exception: {}", message);
  if (escapes.size() < maxRecorded) escapes.push_back(std::move(message));
}

std::vector<std::string> TakeEscapes() { return std::exchange(escapes, {}); }

}  // namespace engine
