/*
 * Makes file writes and renames fail on demand. While a WriteFault or RenameFault exists, its rule
 * decides in Check which paths throw; the rules are global and guarded by one mutex.
 */
#include "engine/storage/write_fault.h"

#include <mutex>
#include <system_error>

namespace engine {
namespace {

std::mutex ruleMutex;
WriteFault::Rule rule;
WriteFault::Rule renameRule;

void SetRule(WriteFault::Rule& which, WriteFault::Rule fails) {
  const std::scoped_lock lock(ruleMutex);
  which = std::move(fails);
}

void CheckRule(const WriteFault::Rule& which, const std::filesystem::path& path, std::errc error) {
  const std::scoped_lock lock(ruleMutex);
  // The rule runs under the lock, so a counting rule needs no lock of its own, but it must not
  // call Check itself.
  if (which && which(path))
    throw std::system_error(std::make_error_code(error), "Cannot write " + path.string());
}

}  // namespace

WriteFault::WriteFault() : WriteFault([](const auto&) { return true; }) {}
// With 3, the first two checks pass, the third fails and later ones pass again.
WriteFault::WriteFault(int nth) : WriteFault([nth](const auto&) mutable { return --nth == 0; }) {}
WriteFault::WriteFault(Rule fails) { SetRule(rule, std::move(fails)); }
// Clears the rule instead of bringing back an earlier one.
WriteFault::~WriteFault() { SetRule(rule, {}); }

void WriteFault::Check(const std::filesystem::path& path) {
  CheckRule(rule, path, std::errc::no_space_on_device);
}

RenameFault::RenameFault(WriteFault::Rule fails) { SetRule(renameRule, std::move(fails)); }
RenameFault::~RenameFault() { SetRule(renameRule, {}); }

void RenameFault::Check(const std::filesystem::path& path) {
  CheckRule(renameRule, path, std::errc::io_error);
}

}  // namespace engine
