/*
 * Runs small shell scripts as helper processes to check how files are handed over and how failures
 * come back as HelperError. Short limits keep the tests quick.
 */
#include "engine/core/helper_process.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr HelperLimits shortLimits{.work = 0.3s, .wait = 1s};

void RunShell(const std::string& script, std::span<const SharedFile* const> files = {}) {
  RunHelper("/bin/sh", {"-c", script}, files, shortLimits);
}

// Gives "none" when the script succeeds, so a missing error fails the caller's substring check.
std::string Failure(const std::string& script) {
  try {
    RunShell(script);
  } catch (const HelperError& error) {
    return error.what();
  }
  return "none";
}

TEST(RunHelper, HandsTheFilesOverInOrder) {
  const SharedFile first(8);
  const SharedFile second(8);
  const std::array<const SharedFile*, 2> files{&first, &second};
  // The first file arrives as descriptor 3 and the second as 4, following the standard three.
  RunShell("printf one >&3; printf two >&4", files);
  EXPECT_EQ(std::memcmp(first.Bytes().data(), "one", 3), 0);
  EXPECT_EQ(std::memcmp(second.Bytes().data(), "two", 3), 0);
}

TEST(RunHelper, ReportsAFailureADeathAndAMissingProgram) {
  EXPECT_THAT(Failure("exit 3"), testing::HasSubstr("status 3"));
  EXPECT_THAT(Failure("kill -ABRT $$"), testing::HasSubstr("signal 6"));
  EXPECT_THROW(RunHelper(HelperProgram("no-such-helper"), {}, {}, shortLimits), HelperError);
}

TEST(RunHelper, StopsAHelperThatIsBusyOrStuckPastItsLimit) {
  // The loop uses processor time, the sleep hardly any, so they test both kinds of limit. With
  // exec the sleep replaces the shell and is itself the process to stop.
  for (const char* script : {"while :; do :; done", "exec sleep 60"}) {
    const auto started = std::chrono::steady_clock::now();
    EXPECT_THAT(Failure(script), testing::HasSubstr("too long")) << script;
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s) << script;
  }
}

}  // namespace
}  // namespace engine
