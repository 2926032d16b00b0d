/*
 * Checks that the analytics service is adopted only when its event file can be written, and that
 * logged events reach this file with their parameters in order, unless the settings name Amazon as
 * the platform.
 */
#include "device/analytics.h"
#include "engine/storage/files.h"
#include "framework/services/ob_firebase_manager.h"
#include "support/engine_fixture.h"

namespace framework {
namespace {

using namespace engine;

using AnalyticsStart = support::EngineTest;

TEST_F(AnalyticsStart, TheServiceIsKeptOnlyOnceItsCheckHasPassed) {
  ObFirebaseManager::InitRuntime();
  EXPECT_TRUE(RunUntil([] { return *ObFirebaseManager::firebaseApp == &device::Analytics(); }));

  Relaunch();
  // The old file has to go first, because a directory cannot be created under a name that a file
  // holds.
  std::filesystem::remove(device::AnalyticsService::File());
  // Nothing can be written where the events would go.
  std::filesystem::create_directory(device::AnalyticsService::File());
  ObFirebaseManager::InitRuntime();
  // The pointer is null from the start, so there is no change to wait for, and the check gets five
  // frames to end instead.
  Frames(5);
  EXPECT_EQ(*ObFirebaseManager::firebaseApp, nullptr);
}

TEST_F(AnalyticsStart, TheWrapperLogsItsParametersInOrderExceptForAmazon) {
  ObFirebaseManager::SendEventLog("home_tap", {{"type", "banner"}, {"slot", "2"}});
  ObFirebaseManager::SendEventLog("mypage_tap");
  // The new settings take effect with the relaunch, so the two events above are still logged.
  config.settings = R"({"AndroidPlatform": "Amazon"})";
  Relaunch();
  ObFirebaseManager::SendEventLog("library_tap", {{"type", "category"}});

  const std::string events = ReadFile(device::AnalyticsService::File()).value_or("");
  EXPECT_NE(events.find(R"("event":"home_tap","parameters":{"type":"banner","slot":"2"})"), events.npos);
  EXPECT_NE(events.find(R"("event":"mypage_tap","parameters":{})"), events.npos);
  EXPECT_EQ(events.find("library_tap"), events.npos);
}

}  // namespace
}  // namespace framework
