#include "engine/storage/write_fault.h"

#include <mutex>
#include <system_error>

namespace engine {
namespace {

std::mutex ruleMutex;
WriteFault::Rule rule;

void SetRule(WriteFault::Rule fails) {
  const std::scoped_lock lock(ruleMutex);
  rule = std::move(fails);
}

}  // namespace

WriteFault::WriteFault() : WriteFault([](const auto&) { return true; }) {}
WriteFault::WriteFault(int nth) : WriteFault([nth](const auto&) mutable { return --nth == 0; }) {}
WriteFault::WriteFault(Rule fails) { SetRule(std::move(fails)); }
WriteFault::~WriteFault() { SetRule({}); }

void WriteFault::Check(const std::filesystem::path& path) {
  const std::scoped_lock lock(ruleMutex);
  if (rule && rule(path)) {
    throw std::system_error(std::make_error_code(std::errc::no_space_on_device),
                            "Cannot write " + path.string());
  }
}

}  // namespace engine
