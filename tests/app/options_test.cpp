#include "app/app.h"
#include "engine/storage/files.h"
#include "support/engine_fixture.h"

namespace app {
namespace {

using testing::HasSubstr;

TEST(Options, WhatCannotStartIsNamedInOneLineWithStatus2) {
  const support::TempFolder folder;
  const std::string data = folder / "data";
  const std::string unknownKey = folder / "settings.json";
  engine::WriteFile(unknownKey, R"({"contentHots": "x"})");

  const struct {
    std::vector<const char*> arguments;
    const char* named;
  } cases[] = {
      {{"--colour"}, "--colour"},
      {{"stray"}, "stray"},
      {{"--screen", "1080"}, "--screen"},
      {{"--screen", "0x0"}, "--screen"},
      {{"--locale", "korean"}, "--locale"},
      {{"--settings", "/no/such/file"}, "/no/such/file"},
      {{"--data-dir", data.c_str(), "--scene", "Nowhere"}, "Nowhere"},
      {{"--data-dir", data.c_str(), "--settings", unknownKey.c_str()}, "contentHots"},
      {{"--data-dir", unknownKey.c_str()}, "settings.json"},
  };
  for (auto [arguments, named] : cases) {
    SCOPED_TRACE(named);
    arguments.insert(arguments.begin(), "coloring");
    testing::internal::CaptureStderr();
    const int status = Main(static_cast<int>(arguments.size()), arguments.data(), [](Options options) {
      options.engine.simulated = true;
      const App app(options);
      return 0;
    });
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 2);
    EXPECT_THAT(printed, HasSubstr(named));
    EXPECT_EQ(std::ranges::count(printed, '\n'), 1);
  }
}

}  // namespace
}  // namespace app
