/*
 * Starts the program through Main with command lines and data folders it cannot use, and checks
 * the refusal: status 2 and exactly one line on standard error that names the culprit. Both tests
 * pass a start function which builds a simulated App and returns 0, so a case that was not refused
 * would show up as status 0. The second test also passes a handler, which turns the data folder
 * error into the notice for the window.
 */
#include <optional>

#include "app/app.h"
#include "app/startup_notice.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "support/engine_fixture.h"

namespace app {
namespace {

using testing::HasSubstr;

TEST(Options, WhatCannotStartIsNamedInOneLineWithStatus2) {
  const support::TempFolder folder;
  // These strings must outlive the table below, which holds bare pointers into them.
  const std::string data = folder / "data";
  const std::string unknownKey = folder / "settings.json";
  // This one file serves two cases: as settings it has an unknown key, and as a data folder it is
  // no folder at all.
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
  // Each case is copied, because the program name still has to go in front of its arguments.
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

// Started from the desktop, nobody reads standard error, so the window says it too.
TEST(Options, AnUnusableDataFolderIsAlsoExplainedInTheUsersLanguage) {
  const support::TempFolder folder;
  const std::string inUse = folder / "data";
  const std::string notAFolder = folder / "file";
  engine::WriteFile(notAFolder, "");
  // The lock is held until the test ends, so the folder counts as open already when Main asks for
  // it.
  const engine::DataFolderLock otherCopy(inUse);

  const struct {
    std::string dataFolder;
    const char* locale;
    const char* title;
    std::string says;
  } cases[] = {
      {inUse, "en_US", "Pomberry Coloring cannot start", "already open"},
      {inUse, "ko_KR", "폼베리 색칠놀이를 시작할 수 없어요", "이미 열려 있어요"},
      {notAFolder, "en_US", "Pomberry Coloring cannot start", "may not write there"},
      {notAFolder, "ko_KR", "폼베리 색칠놀이를 시작할 수 없어요", "\n\n" + notAFolder},
  };
  for (const auto& [dataFolder, locale, title, says] : cases) {
    SCOPED_TRACE(dataFolder + " " + locale);
    const std::vector arguments{"coloring", "--data-dir", dataFolder.c_str(), "--locale", locale};
    // Stays empty unless the handler runs, so a handler that was not called is told apart from a
    // notice with the wrong words.
    std::optional<StartupNotice> notice;
    testing::internal::CaptureStderr();
    const int status = Main(
        static_cast<int>(arguments.size()), arguments.data(),
        [](Options options) {
          options.engine.simulated = true;
          const App app(options);
          return 0;
        },
        [&](const engine::DataFolderError& error, const Options& options) {
          notice = DataFolderNotice(error, options.engine);
        });
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 2);
    // Standard error names the folder in either locale; the translated words are looked for in the
    // notice only.
    EXPECT_THAT(printed, HasSubstr(dataFolder));
    EXPECT_EQ(std::ranges::count(printed, '\n'), 1);
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->title, title);
    EXPECT_THAT(notice->text, HasSubstr(says));
  }
}

}  // namespace
}  // namespace app
